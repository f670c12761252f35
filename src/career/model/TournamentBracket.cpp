/*
 * Plays out the bracket and answers what each slot shows. Only scores are stored; the team in a
 * later slot is found by following the pairings back to the first round. CompleteRound judges the
 * user's match, writes the scores of the round, counts a title and then moves the round on. The
 * slot queries hide what is not yet decided, except after a loss, when the rest of the bracket has
 * been simulated and can be shown.
 */
#include <algorithm>
#include <array>
#include <initializer_list>

#include <fmt/core.h>

#include "career/model/Tournament.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/Lookup.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "platform/scene/Random.h"
#include "roster/model/TeamName.h"

namespace dunkora {
namespace {

/// A match whose winner moves on. A tie goes to `second`, which is the user's side in the user's matches.
struct Pairing {
    int first;
    int second;
    int winnerSlot;
    int round;
};

// The final, 2 v 5, has no entry because no slot holds its winner.
constexpr std::array<Pairing, 6> kPairings{{
    {0, 3, 1, Tournament::kQuarterFinal},
    {6, 8, 4, Tournament::kQuarterFinal},
    {10, 11, 7, Tournament::kQuarterFinal},
    {12, 13, 9, Tournament::kQuarterFinal},
    {1, 4, 2, Tournament::kSemiFinal},
    {7, 9, 5, Tournament::kSemiFinal},
}};

/// Where the seven opponents start, in the order of their names.
constexpr std::array kOpponentSlots{0, 3, 6, 8, 10, 11, 12};
constexpr std::array kUserOpponentSlotByRound{12, 7, 2};

constexpr char kUnknownTeam[] = "OPPONENT";
constexpr int kDefaultSeason = 4;
constexpr int kNotPlayed = -1;

constexpr int kMinLosingScore = 5;
constexpr int kMinWinningScore = 11;
constexpr int kMaxWinningScore = 12;

// Null for a slot that is filled from the start.
const Pairing* PairingThatFills(int slot) {
    const auto found = std::ranges::find(kPairings, slot, &Pairing::winnerSlot);
    return found == kPairings.end() ? nullptr : &*found;
}

}  // namespace

struct Tournament::Result {
    int userScore;
    int opponentScore;
    bool forfeited;

    // A forfeit loses even with the higher score. A tie goes to the user, in line with TeamIn,
    // which gives ties to `second`.
    bool Won() const { return !forfeited && userScore >= opponentScore; }
};

std::string Tournament::GetCurrentOpponentName() const {
    if (!IsLiveEvent()) {
        const int round = GetCurrentRound();
        // The title round has to be caught first: its index would be 3, past the end of the array.
        return round == kTitleWon ? std::string() : GetSlotTeam(kUserOpponentSlotByRound[round - kQuarterFinal]);
    }
    const int stored = PlayerPrefsHelper::GetInt(prefs::kLbVersion, kDefaultSeason);
    // A negative remainder would make a bad index, so such values fall back to the default. Season
    // 9 gives 9 % 7 = 2, the third name.
    const int season = stored < 0 ? kDefaultSeason : stored;
    return AtOr(opponentNames, season % static_cast<int>(kOpponentSlots.size()), kUnknownTeam);
}

std::string Tournament::GetSlotTeam(int slot) const {
    if (IsSlotHidden(slot)) return {};
    return opponentNames.empty() ? kUnknownTeam : TeamIn(slot);
}

bool Tournament::IsSlotHidden(int slot) const {
    const Pairing* pairing = PairingThatFills(slot);
    // In round 2, slot 9 was filled by round 1 and shows, while slot 5 waits for round 2 and stays
    // hidden.
    return pairing && pairing->round >= currentRound && !LostLastAttempt();
}

std::string Tournament::TeamIn(int slot) const {
    if (slot == kUserSlot) return TeamName::GetTeamName();
    if (const Pairing* pairing = PairingThatFills(slot)) {
        // Each step goes back one round, so the recursion ends at a starting slot. For slot 5 it
        // compares slots 7 and 9; if 9 scored at least as much, it goes on to compare 12 and 13.
        const bool firstWon = GetSlotScoreInt(pairing->first) > GetSlotScoreInt(pairing->second);
        return TeamIn(firstWon ? pairing->first : pairing->second);
    }
    const auto opponent = std::ranges::find(kOpponentSlots, slot) - kOpponentSlots.begin();
    return AtOr(opponentNames, static_cast<int>(opponent), kUnknownTeam);
}

int Tournament::GetSlotScoreInt(int slot) const {
    return PlayerPrefsHelper::GetInt(SlotKey(slot));
}

std::string Tournament::GetSlotScore(int slot) const {
    const int score = GetSlotScoreInt(slot);
    // Scores from an earlier run may still be stored when the bracket starts again, and must not
    // show. A negative score marks a match not yet played.
    const bool nothingPlayed = currentRound == kQuarterFinal && !LostLastAttempt();
    return score < 0 || nothingPlayed ? std::string() : std::to_string(score);
}

void Tournament::CompleteRound(int p1Score, int p2Score, bool forfeited) {
    const Result result{p1Score, p2Score, forfeited};
    const bool won = result.Won();
    FlurryAnalytics::LogEvent("complete_round",
                              {{"this.currentRound", currentRound}, {"wonGame", won}, {"tournament", num}});
    SetLostLastAttempt(!won);
    // Scores and title both depend on `currentRound` still being the round just played, so the
    // round moves on last.
    UpdateTournamentScores(result);
    if (won && currentRound >= kFinal) CompleteTournament();
    // A loss keeps the round, and a win in the final gives 4, the title round.
    SetCurrentRound(won ? std::min(currentRound + 1, kTitleWon) : currentRound);
}

/// Scores the user's round; after a loss also the rounds after it, so that the bracket shows who took the title.
void Tournament::UpdateTournamentScores(const Result& result) {
    const auto simulate = [this](std::initializer_list<int> slots) {
        for (const int slot : slots) PlayerPrefsHelper::SetInt(SlotKey(slot), GetRandomScore(), kLocalOnly);
    };
    switch (currentRound) {
        case kQuarterFinal:
            // Slots that meet stand next to each other in these lists, because GetRandomScore
            // alternates: 2 and 5 get one winning and one losing score. Reordering them could pair
            // two scores of the same sort.
            if (!result.Won()) simulate({2, 5, 1, 4, 7, 9});
            simulate({0, 3, 6, 8, 10, 11});
            StoreUserMatch(12, kUserSlot, result);
            if (result.Won()) {
                for (const Pairing& pairing : kPairings) {
                    // Clears the six later slots, which may hold scores from an earlier run.
                    PlayerPrefsHelper::SetInt(SlotKey(pairing.winnerSlot), kNotPlayed, kLocalOnly);
                }
            }
            break;
        case kSemiFinal:
            // The user is out, so the final is played without them. After a win its scores stay
            // unset until that round.
            if (!result.Won()) simulate({2, 5});
            simulate({1, 4});
            StoreUserMatch(7, 9, result);
            break;
        case kFinal: StoreUserMatch(2, 5, result); break;
        default: break;
    }
}

/// A forfeit goes down as 1-0 for the opponent.
void Tournament::StoreUserMatch(int opponentSlot, int userSlot, const Result& result) const {
    const bool played = !result.forfeited;
    PlayerPrefsHelper::SetInt(SlotKey(opponentSlot), played ? result.opponentScore : 1, played);
    PlayerPrefsHelper::SetInt(SlotKey(userSlot), played ? result.userScore : 0, played);
}

/// Alternates winning and losing scores, so that two draws in a row make a match with a clear winner.
int Tournament::GetRandomScore() {
    // The last score is kept between calls, so the alternation carries over from one list to the
    // next. It starts at 0, which makes the first draw a winning score.
    lastRandomScore_ = lastRandomScore_ >= kMinWinningScore ? Random::Int(kMinLosingScore, kMinWinningScore)
                                                            : Random::Int(kMinWinningScore, kMaxWinningScore + 1);
    return lastRandomScore_;
}

std::string Tournament::SlotKey(int slot) const {
    // Slot 12 of tournament 3 is kept under TOURNAMENT_TEAM_SCORE_3_12.
    return fmt::format("TOURNAMENT_TEAM_SCORE_{}_{}", num, slot);
}

}  // namespace dunkora
