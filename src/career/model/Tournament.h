#pragma once

#include <string>
#include <vector>

namespace dunkora {

enum class tournamentTypeEnum { ThreeRound, LiveEvent };

/// One tournament: its fixed description, and its progress, which is kept in the preferences under its number.
///
/// The bracket has 14 slots, each with a team and a score. A later slot's team follows from the scores before it.
///
///     quarter-finals   0 v 3    6 v 8    10 v 11    12 v 13 (the user)
///     semi-finals          1 v 4               7 v 9
///     final                          2 v 5
class Tournament {
public:
    static constexpr int kQuarterFinal = 1;
    static constexpr int kSemiFinal = 2;
    static constexpr int kFinal = 3;
    static constexpr int kTitleWon = 4;
    static constexpr int kNumSlots = 14;
    static constexpr int kUserSlot = 13;

    // Each is followed by the tournament's number.
    static constexpr char TOURNAMENT_COMPLETED_KEY[] = "TOURNAMENT_COMPLETED_";
    static constexpr char TOURNAMENT_CURRENT_ROUND_KEY[] = "TOURNAMENT_CURRENT_ROUND_";
    static constexpr char TOURNAMENT_REIGNING_CHAMP[] = "TOURNAMENT_REIGNING_CHAMP_";

    bool isFemale = false;
    int num = 0;
    int prereq = -1;  ///< The tournament whose title opens this one; -1 for none.
    tournamentTypeEnum type = tournamentTypeEnum::ThreeRound;
    std::string name;

    // The prizes are those on offer when the record was made: winning the title does not change them.
    int xpPrize = 0;
    int xpPrizeForFirstWin = 0;
    int cashPrize = 0;
    int goldPrize = 0;

    int arena = 0;
    bool completed = false;
    int currentRound = kQuarterFinal;  ///< This record's copy of the stored round.
    std::vector<std::string> opponentNames;

    bool IsLiveEvent() const { return type == tournamentTypeEnum::LiveEvent; }
    bool IsCompleted() const;
    bool IsVisible() const;

    bool LostLastAttempt() const;
    void SetLostLastAttempt(bool lostLastAttempt) const;
    /// Whether the title has been shown on the bracket.
    bool ReigningChamp() const;
    void SetReigningChamp(bool isReigning) const;

    /// The stored round, from `kQuarterFinal` to `kTitleWon`.
    int GetCurrentRound() const;
    void SetCurrentRound(int round);
    /// A localisation term; empty once the title is won.
    std::string GetCurrentRoundName() const;
    std::string GetCurrentOpponentName() const;
    /// A made-up "wins-losses" record, different at every call.
    std::string GetCurrentOpponentRecord() const;

    /// Empty while the slot's team is not known yet.
    std::string GetSlotTeam(int slot) const;
    int GetSlotScoreInt(int slot) const;
    /// Empty while the slot's match is not played yet.
    std::string GetSlotScore(int slot) const;

    /// Records the user's match and plays out the other matches. A tie is a win; a forfeit is a loss.
    void CompleteRound(int p1Score, int p2Score, bool forfeited);
    /// Starts the bracket again after a loss or a title.
    void ReloadBracket();

    /// The stat total that the starter (0) or the backup (1) needs to enter.
    float GetReqAbility(int playerNum) const;

    float GetSecondsToWait() const;
    /// Seconds from the start of the wait to the session-clock time `ts`; 0 before it has started.
    int GetSecondsWaited(int ts) const;
    /// Starts the wait, once, and has the Tour tab flagged when it ends.
    void StartWaiting(int ts) const;

private:
    struct Result;

    std::string Key(const char* prefix) const;
    std::string SlotKey(int slot) const;
    bool IsSlotHidden(int slot) const;
    std::string TeamIn(int slot) const;
    void UpdateTournamentScores(const Result& result);
    void StoreUserMatch(int opponentSlot, int userSlot, const Result& result) const;
    void CompleteTournament();
    int GetRandomScore();

    int lastRandomScore_ = 0;
};

}  // namespace dunkora
