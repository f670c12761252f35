/*
 * Builds the career's list of tournaments from stored data, appends the live event, and answers
 * questions about saved progress. A tournament's number is its place in the list, and that number
 * ends the preference keys for its titles, round and reign. So the order of the rows ties saved
 * progress to tournaments, and the live event has to come last. The static getters read the store
 * afresh, while the records keep what AddTournament read.
 */
#include "career/model/Tournaments.h"

#include <algorithm>
#include <utility>

#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/Saturating.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Data.h"
#include "presentation/model/ArenaChooser.h"
#include "roster/model/Players.h"

namespace dunkora {
namespace {

constexpr char kCurrentNumKey[] = "TOURNAMENT_CURRENT_NUM";

constexpr int kNumOpeningTournaments = 2;
constexpr int kOpeningTitleXp = 250;
constexpr int kFirstTitleXp = 100;
constexpr int kRepeatTitleXp = 85;
constexpr int kLiveEventPrereq = 1;

int StoredFor(int num, const char* keyPrefix) {
    return PlayerPrefsHelper::GetInt(keyPrefix + std::to_string(num));
}

Tournament ReadMapTournament(const Data& row) {
    Tournament tournament;
    tournament.name = row["name"].AsText();
    tournament.isFemale = row["female"].AsBool();
    tournament.prereq = row["prereq"].AsInt();
    tournament.cashPrize = row["cash"].AsInt();
    // The row's own num serves just to give the first tournament its arena; AddTournament sets the
    // number from the list.
    tournament.arena = row["num"].AsInt() == 0 ? ArenaChooser::GetMinnesotaArena() : row["arena"].AsInt();
    for (const Data& opponent : row["opponents"].Items()) tournament.opponentNames.push_back(opponent.AsText());
    return tournament;
}

/// Every other season is a women's event, for a user who has signed a woman.
Tournament MakeLiveEvent() {
    // A negative stored value becomes season 0, which counts as even. Season 4 is a women's event
    // if GetActiveStarterNum(true) finds a starter, season 5 is not.
    const int season = std::max(PlayerPrefsHelper::GetInt(prefs::kLbVersion), 0);
    Tournament event;
    event.type = tournamentTypeEnum::LiveEvent;
    event.name = ArenaChooser::GetLiveEventName();
    event.isFemale = Players::GetActiveStarterNum(true) >= 0 && season % 2 == 0;
    event.prereq = kLiveEventPrereq;
    event.arena = ArenaChooser::GetLiveEventArena();
    event.opponentNames = {"THE SWISHERS", "ON FIRE!",   "THE SUPERSTARZ", "ELEVATORS^",
                           "DA DUNKERZ",   "TEAM ELITE", "DINO THRASHERZ"};
    return event;
}

}  // namespace

Tournaments& Tournaments::InScene() {
    if (!instance) instance = Scene::Create("Tournaments").Add<Tournaments>();
    return *instance;
}

void Tournaments::InstantiateTournaments() {
    // Totals and list start from nothing, so a second call does not count titles twice; it does
    // invalidate references handed out by GetTournament.
    numChampionships = 0;
    numTrophies = 0;
    tournaments_.clear();
    const Data catalogue = Data::Load("tournaments");
    for (const Data& row : catalogue.Items()) AddTournament(ReadMapTournament(row));
    AddTournament(MakeLiveEvent());
}

void Tournaments::AddTournament(Tournament tournament) {
    tournament.num = static_cast<int>(tournaments_.size());
    const int titles = GetNumCompletions(tournament.num);
    numChampionships = SaturatingAdd(numChampionships, titles);
    // Three titles add 3 to numChampionships and 1 to numTrophies; the live event's titles count
    // in the first alone.
    if (!tournament.IsLiveEvent() && titles >= kTitlesPerTrophy) ++numTrophies;

    tournament.completed = titles > 0;
    tournament.xpPrizeForFirstWin = tournament.num < kNumOpeningTournaments ? kOpeningTitleXp : kFirstTitleXp;
    // Tournament 1 pays 250 until won and 85 after that; tournament 5 pays 100 and then 85.
    tournament.xpPrize = tournament.completed ? kRepeatTitleXp : tournament.xpPrizeForFirstWin;
    tournament.currentRound = tournament.GetCurrentRound();
    tournaments_.push_back(std::move(tournament));
}

int Tournaments::GetCurrentTournamentNum() {
    const int num = PlayerPrefsHelper::GetInt(kCurrentNumKey);
    // SetCurrentTournamentNum stores its number unchecked, so one such as 126 or -1 is turned into
    // 0 here.
    return num >= 0 && num < kNumTournaments ? num : 0;
}

void Tournaments::SetCurrentTournamentNum(int num) {
    PlayerPrefsHelper::SetInt(kCurrentNumKey, num, kMirrored);
}

int Tournaments::GetNumCompletions(int num) {
    return StoredFor(num, Tournament::TOURNAMENT_COMPLETED_KEY);
}

int Tournaments::GetCurrentRound(int num) {
    return StoredFor(num, Tournament::TOURNAMENT_CURRENT_ROUND_KEY);
}

bool Tournaments::IsReigningChamp(int num) {
    return StoredFor(num, Tournament::TOURNAMENT_REIGNING_CHAMP) == 1;
}

}  // namespace dunkora
