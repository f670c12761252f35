#pragma once

namespace dunkora {

/// The user's line in the box score of the match being played. It outlives the match, for the results screen.
struct MatchStats {
    int numShots = 0;
    int numMakes = 0;
    int num3PtShots = 0;
    int num3PtMakes = 0;
    int numPoints = 0;
    int numRebounds = 0;
    int numBlocks = 0;
    int numSteals = 0;
    int numSeconds = 0;

    // Written when the match ends.
    bool forfeited = false;
    int p1Score = 0;
    int p2Score = 0;
};

/// The counters of the current match, and the career's totals, which are stored and mirrored.
class Stats {
public:
    /// The match counts here: `++Stats::Match().numSteals`.
    static MatchStats& Match();
    /// Zeroes the match's counters; the last result stays until the new match ends.
    static void NewGame();
    /// Folds the finished match into the career's totals.
    static void SaveGame(bool won);
    static void PlayedLiveEvent();

    static int GetWinStreak();
    static int GetBestWinStreak();
    static void AddGameToWinStreak();
    static void ResetWinStreak();
    /// The win count in coarse steps, for analytics.
    static int GetNumWinsMilestone();

    static int GetNumSessions() { return Get(kNumSessionsKey); }
    static void SetNumSessions(int num) { Set(kNumSessionsKey, num); }
    static int GetNumWins() { return Get(kNumWinsKey); }
    static void SetNumWins(int num) { Set(kNumWinsKey, num); }
    static int GetNumLosses() { return Get(kNumLossesKey); }
    static void SetNumLosses(int num) { Set(kNumLossesKey, num); }
    static int GetNumShots() { return Get(kNumShotsKey); }
    static void SetNumShots(int num) { Set(kNumShotsKey, num); }
    static int GetNumMakes() { return Get(kNumMakesKey); }
    static void SetNumMakes(int num) { Set(kNumMakesKey, num); }
    static int GetNum3PtShots() { return Get(kNum3PtShotsKey); }
    static void SetNum3PtShots(int num) { Set(kNum3PtShotsKey, num); }
    static int GetNum3PtMakes() { return Get(kNum3PtMakesKey); }
    static void SetNum3PtMakes(int num) { Set(kNum3PtMakesKey, num); }
    static int GetNumPoints() { return Get(kNumPointsKey); }
    static void SetNumPoints(int num) { Set(kNumPointsKey, num); }
    static int GetNumRebounds() { return Get(kNumReboundsKey); }
    static void SetNumRebounds(int num) { Set(kNumReboundsKey, num); }
    static int GetNumBlocks() { return Get(kNumBlocksKey); }
    static void SetNumBlocks(int num) { Set(kNumBlocksKey, num); }
    static int GetNumSteals() { return Get(kNumStealsKey); }
    static void SetNumSteals(int num) { Set(kNumStealsKey, num); }

    static int GetNumSeconds();
    /// Also counts one more match as timed.
    static void SetNumSeconds(int num);
    static int GetNumGameSecondsRecorded();

private:
    static constexpr char kNumSessionsKey[] = "NUM_SESSIONS";
    static constexpr char kNumWinsKey[] = "NUM_WINS";
    static constexpr char kNumLossesKey[] = "NUM_LOSSES";
    static constexpr char kNumShotsKey[] = "NUM_SHOTS";
    static constexpr char kNumMakesKey[] = "NUM_MAKES";
    static constexpr char kNum3PtShotsKey[] = "NUM_3PTSHOTS";
    static constexpr char kNum3PtMakesKey[] = "NUM_3PTMAKES";
    static constexpr char kNumPointsKey[] = "NUM_POINTS";
    static constexpr char kNumReboundsKey[] = "NUM_REBOUNDS";
    static constexpr char kNumBlocksKey[] = "NUM_BLOCKS";
    static constexpr char kNumStealsKey[] = "NUM_STEALS";

    static int Get(const char* key);
    static void Set(const char* key, int value);
};

}  // namespace dunkora
