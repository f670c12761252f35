#pragma once

namespace dunkora {

/// What the stand-alone game keeps between launches. It has a save of its own, and mirrors none of it.
class ZindleRecord {
public:
    static int GetNumSessions();
    static void SetNumSessions(int num);

    /// Games played to their end.
    static int GetNumGames();
    /// Returns the new count.
    static int CountGame();
    /// The same in coarse steps, for analytics.
    static int GetNumWinsMilestone();

    static int GetBest();
    /// False, with nothing stored, unless `score` beats the best.
    static bool SaveNewScore(int score);

    /// The install's test group, which only analytics read.
    static int GetMinSecBetweenAds();
    static void SetMinSecBetweenAds(int seconds);

    static bool ShowedRatePrompt();
    static void SetShowedRatePrompt();
};

}  // namespace dunkora
