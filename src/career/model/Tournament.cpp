/*
 * Keeps one tournament's progress in the preferences, under keys that end in its number, and
 * reports titles to analytics. The getters read the store, while `currentRound` is this record's
 * own copy, which SetCurrentRound updates along with it. Another copy of the record does not see
 * that change.
 */
#include "career/model/Tournament.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <fmt/core.h>

#include "ads/model/AdMediation.h"
#include "ads/model/VideoCounters.h"
#include "career/model/Tournaments.h"
#include "core/model/Currency.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/Lookup.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/Saturating.h"
#include "core/model/Stats.h"
#include "platform/scene/Random.h"

namespace dunkora {
namespace {

constexpr char TOURNAMENT_LOST_LAST_ATTEMPT[] = "TOURNAMENT_LOST_LAST_ATTEMPT_";

constexpr std::array kRoundNames{"QUARTERFINALS", "SEMIFINALS", "CHAMPIONSHIP"};
constexpr char kLiveEventRoundName[] = "POINT STREAK CHALLENGE";

constexpr int kRecordWinsSpread = 5;

}  // namespace

bool Tournament::IsCompleted() const {
    return Tournaments::TournamentIsCompleted(num);
}

bool Tournament::IsVisible() const {
    return prereq == -1 || Tournaments::TournamentIsCompleted(prereq);
}

bool Tournament::LostLastAttempt() const {
    return PlayerPrefsHelper::GetInt(Key(TOURNAMENT_LOST_LAST_ATTEMPT)) == 1;
}

void Tournament::SetLostLastAttempt(bool lostLastAttempt) const {
    PlayerPrefsHelper::SetInt(Key(TOURNAMENT_LOST_LAST_ATTEMPT), lostLastAttempt ? 1 : 0, kMirrored);
}

bool Tournament::ReigningChamp() const {
    return Tournaments::IsReigningChamp(num);
}

void Tournament::SetReigningChamp(bool isReigning) const {
    PlayerPrefsHelper::SetInt(Key(TOURNAMENT_REIGNING_CHAMP), isReigning ? 1 : 0, kMirrored);
}

int Tournament::GetCurrentRound() const {
    const int round = Tournaments::GetCurrentRound(num);
    // A stored value outside 1 to 4, such as 0 or 9, reads as the quarter-final. Callers that use
    // the round as an index rely on this.
    return round >= kQuarterFinal && round <= kTitleWon ? round : kQuarterFinal;
}

void Tournament::SetCurrentRound(int round) {
    // Stored as given, since the range is checked on reading. Both writes are needed, or the
    // bracket methods that use `currentRound` would work from an old round.
    PlayerPrefsHelper::SetInt(Key(TOURNAMENT_CURRENT_ROUND_KEY), round, kMirrored);
    currentRound = round;
}

std::string Tournament::GetCurrentRoundName() const {
    // Rounds count from 1, so the final reads index 2. After the title the index is 3, past the
    // last name, and the fallback applies.
    return IsLiveEvent() ? kLiveEventRoundName : AtOr(kRoundNames, GetCurrentRound() - kQuarterFinal, "");
}

std::string Tournament::GetCurrentOpponentRecord() const {
    // Widened to 64 bits so that the additions below cannot overflow, however large the stored
    // counts are.
    const std::int64_t wins = Stats::GetNumWins();
    const std::int64_t losses = Stats::GetNumLosses();
    // Higher-numbered tournaments get stronger-looking opponents. With 10 wins, 4 losses and an
    // `extraWins` of 3, the rounds show 9-19, 14-9 and 18-12.
    const int extraWins = Random::Int(0, kRecordWinsSpread) + num;
    // The first opponent mirrors the user's record and looks beatable; the later ones look a little better than it.
    switch (currentRound) {
        case kQuarterFinal: return fmt::format("{}-{}", losses + extraWins + 2, wins + 9);
        case kSemiFinal: return fmt::format("{}-{}", wins + extraWins + 1, losses + 5);
        case kFinal: return fmt::format("{}-{}", wins + extraWins + 5, losses + 8);
        default: return {};
    }
}

void Tournament::ReloadBracket() {
    // The slot scores stay in the store. GetSlotScore blanks them, because the round is the first
    // again and no attempt is marked as lost. The count of titles is kept as well.
    SetLostLastAttempt(false);
    SetReigningChamp(false);
    SetCurrentRound(kQuarterFinal);
}

void Tournament::CompleteTournament() {
    completed = true;
    // A count below zero can only have come from outside, and must not swallow the title just won.
    const std::string key = Key(TOURNAMENT_COMPLETED_KEY);
    // The sum stops at the largest value instead of wrapping round. A stored -3 counts as 0, so
    // this title becomes the first.
    const int titles = SaturatingAdd(std::max(PlayerPrefsHelper::GetInt(key), 0), 1);
    PlayerPrefsHelper::SetInt(key, titles, kMirrored);
    // The count already includes this title, so 2 or more means a repeat. Only a first title goes
    // on to the event named after the tournament, such as COMPLETED_TOURNAMENT_07 for number 7.
    if (titles > 1) {
        FlurryAnalytics::LogEvent("REPEATED_TOURNAMENT", {{"num", num},
                                                          {"sessions", Stats::GetNumSessions()},
                                                          {"wins", Stats::GetNumWins()},
                                                          {"losses", Stats::GetNumLosses()},
                                                          {"gold", Currency::GetCurrentGold()},
                                                          {"completions", titles}});
        return;
    }
    const std::string event = fmt::format("COMPLETED_TOURNAMENT_{:02}", num);
    FlurryAnalytics::LogEvent(event, {{"sessions", Stats::GetNumSessions()},
                                      {"wins", Stats::GetNumWins()},
                                      {"win_milestone", Stats::GetNumWinsMilestone()},
                                      {"vid_milestone", VideoCounters::GetNumVidMilestone()},
                                      {"losses", Stats::GetNumLosses()},
                                      {"gold", Currency::GetCurrentGold()}});
    AdMediation::TrackEventInTj(event, Stats::GetNumWins());
}

std::string Tournament::Key(const char* prefix) const {
    return prefix + std::to_string(num);
}

}  // namespace dunkora
