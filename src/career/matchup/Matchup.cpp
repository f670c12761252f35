/*
 * Fills the screen before a game and launches the match. Start records the tournament in the
 * session, shows the teams and prepares ads; after that, two messages drive the screen.
 * ShowComparison reads the stats and chosen power-ups afresh on each call, so it can be repeated
 * as the choice changes. StartMatch waits for the tip, then spends the power-ups and loads the
 * game.
 */
#include "career/matchup/Matchup.h"

#include <utility>

#include <fmt/core.h>

#include "ads/model/AdMediation.h"
#include "career/model/Tournaments.h"
#include "core/audio/GameSounds.h"
#include "core/audio/Music.h"
#include "core/model/Navigation.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/SessionVars.h"
#include "core/model/Stats.h"
#include "match/opponent/GameComputer.h"
#include "online/model/PlayFabManager.h"
#include "platform/animation/Tween.h"
#include "roster/model/TeamName.h"

namespace dunkora {
namespace {

constexpr Color kHighlightColor{1, 0.658f, 0.505f, 1};
constexpr float kBarSeconds = 0.65f;
/// A bar as long as this is still on its way in, which is no change to point out.
constexpr float kUntouchedShare = 0.95f;
constexpr float kNoticeableChange = 0.1f;
constexpr int kGamesBeforeInterstitial = 2;
/// A scene loads within one frame, so the tip needs a moment of its own to be read.
constexpr float kTipSeconds = 0.5f;

const Tournament& CurrentTournament() {
    return Tournaments::InScene().GetCurrentTournament();
}

TeamComparison Compare(const Tournament& tournament) {
    const Player starter = Players::GetActiveStarter(tournament.isFemale);
    const Player backup = Players::GetActiveBackup(tournament.isFemale);
    TeamComparison::StatLine team{}, counters{};
    // Entries before SPEED keep the zero from their initialisers. The team's figure adds up two
    // players while the computer's is for one; TeamComparison evens that out.
    for (int stat = Players::SPEED; stat < Players::kNumStats; ++stat) {
        team[stat] = starter.GetStatByNum(stat) + backup.GetStatByNum(stat);
        counters[stat] = GameComputer::GetStatByNum(stat, true, tournament.num, tournament.currentRound);
    }
    return {team, counters, SessionVars::instance->usingPowerups};
}

void PrepareAds() {
    const int games = PlayerPrefsHelper::AddInt(prefs::kGamesSinceWatchingAd, 1, kMirrored);
    if (PlayerPrefsHelper::GetInt(prefs::kNativeHalftimeAdsEnabled) == 1)
        AdMediation::RequestNativeAd();
    else
        AdMediation::RequestCenterBanner();
    const bool adsOn = PlayerPrefsHelper::GetInt(prefs::kAdsOff) != 1;
    // An interstitial is requested only if none is available yet. The ads-off preference governs
    // this request, not the banner or native one above.
    if (games >= kGamesBeforeInterstitial && adsOn && !AdMediation::IsIntAvail()) AdMediation::ReqInt();
    AdMediation::ShowTjpMatchupScreen();
}

void SpendPowerups() {
    for (int slot = 0; slot < Supplies::kNumPowerups; ++slot) {
        bool& chosen = SessionVars::instance->usingPowerups[slot];
        // The && keeps an unchosen slot from using up an item. Since `chosen` is a reference, the
        // session flag stays true only where UseItem succeeded, and the match must see these final
        // flags.
        chosen = chosen && Supplies::UseItem(Supplies::GetSupplyByPowerupNum(slot), 1);
    }
}

}  // namespace

Matchup::Matchup() {
    Listen("ShowComparison", [this] { ShowComparison(); });
    Listen("StartMatch", [this] { StartMatch(); });
}

void Matchup::Start() {
    SessionVars::instance->currentTournament = CurrentTournament();
    ShowTeams(CurrentTournament());
    if (const auto& account = PlayFabManager::instance; account && !account->IsClientLoggedIn())
        account->LoginAsGuest();
    PrepareAds();
}

void Matchup::ShowTeams(const Tournament& tournament) {
    // Set before the term, so that it is in place for the text that follows. The name is captured
    // by value, so the modifier does not depend on `tournament` staying alive. An empty round name
    // stays empty instead of becoming a lone prefix.
    tournamentName->SetModifier([name = tournament.name](std::string& round) {
        if (!round.empty()) round = fmt::format("{}: {}", name, round);
    });
    tournamentName->SetTerm(Term{tournament.GetCurrentRoundName()});
    tWomenIcon->SetActive(tournament.isFemale);
    tLiveEventIcon->SetActive(tournament.IsLiveEvent());
    headingBoxImage->color = tournament.IsLiveEvent() ? redColor : lightBlueColor;

    player1Name->SetText(TeamName::GetTeamName());
    player2Name->SetText(tournament.GetCurrentOpponentName());
    // A live event has no win-loss records to compare, so both record texts are left untouched.
    if (tournament.IsLiveEvent()) return;
    player1Record->SetText(fmt::format("{}-{}", Stats::GetNumWins(), Stats::GetNumLosses()));
    player2Record->SetText(tournament.GetCurrentOpponentRecord());
}

void Matchup::ShowComparison() {
    const bool dev = PlayerPrefsHelper::GetInt(prefs::kDevMode) == 1;
    const TeamComparison comparison = Compare(CurrentTournament());
    for (int n = 0; n < TeamComparison::kNumContests; ++n) {
        const auto& [team, cpu, cpuShare] = comparison.contests[n];
        const StatBars& bars = statBars[n];
        bars.player1Val->SetText(dev ? fmt::format("{}", team) : "");
        bars.player2Val->SetText(dev ? fmt::format("{}", cpu) : "");

        // Read before the tween below starts to move the bar. Going from 0.5 to 0.35 is a change
        // of 0.15, above 0.1, and is highlighted; going from 0.5 to 0.45 is not. The overall bar
        // skips that test but, like the others, is not highlighted while still at 0.95 or longer.
        const float shown = bars.player2Bar->LocalScale().x;
        const bool changes = n == TeamComparison::kOverall || std::abs(shown - cpuShare) > kNoticeableChange;
        if (changes && shown < kUntouchedShare) HighlightChangingStatBar(*bars.player1Bar);
        Tween::Scale(*bars.player2Bar, {cpuShare, 1}, kBarSeconds).With(Ease::OutExpo);
    }
}

void Matchup::HighlightChangingStatBar(Drawable& bar) {
    bar.color = kHighlightColor;
    // One timer serves all the bars. When several are highlighted in a row, each call cancels the
    // timer before it, and the last one restores the colour of every bar, so none is left
    // highlighted.
    highlight_.Stop();
    highlight_ = Invoke(kBarSeconds, [this] {
        for (const StatBars& bars : statBars) bars.player1Bar->color = kBarColor;
    });
}

void Matchup::StartMatch() {
    // Sets the flag and tests its old value in one step, so a second message cannot queue another
    // start and spend the power-ups twice.
    if (std::exchange(starting_, true)) return;
    GameSounds::instance->Play_ascend_chime_low();
    GameSounds::instance->Play_one_dribble();
    tipBox->SetActive(true);
    tipText->SetTerm(Term{CurrentTournament().IsLiveEvent() ? "ENTERING LIVE EVENT!" : "FIRST TO 12 POINTS"});

    // Nothing is spent until the match is certain: the back key can still leave while the tip shows.
    Invoke(kTipSeconds, [] {
        // Another scene is already on its way, so this start is dropped with nothing spent.
        if (Scene::IsLoading()) return;
        SpendPowerups();
        if (auto* music = Music::Find()) music->FadeOutMusic();
        Navigation().currentTabNum = tabEnum::Tour;
        Scene::Load("GamePlay");
    });
}

}  // namespace dunkora
