#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "online/model/LeaderboardView.h"

namespace dunkora {

/// The league leaderboards of the live event. A season is one version of the league's statistic; the answer about the
/// user's own entry is how the game notices a new one, grants its entries and finds the result of the one that ended.
class PlayFabLeaderboard {
public:
    /// What this launch has learnt of the current season.
    struct Season {
        /// 0 until known.
        int leaderBoardVersion = 0;
        /// UTC seconds.
        std::optional<std::int64_t> leaderboardNextReset;
        /// The user's best score; the results screen raises it.
        int currentEntry = 0;
    };

    static constexpr int kTopListSize = 100;
    static constexpr int kPodiumSize = 3;

    static Season& CurrentSeason();
    /// The name of the statistic that the user's league is ranked by.
    static std::string LeagueStatistic();

    static void GetEventLeaderboard(Ref<LeaderboardView> view, bool prevVersion);
    static void GetPrevEventTopThree(Ref<LeaderboardView> view);
    /// Asks for the user's own entry in their league. With no arguments, this is the check for a new season.
    static void GetCurrentUserLeaderBoardRank(bool prevVersion = false, Ref<LeaderboardView> view = {});
    static bool DidWeReachNextResetTimeSinceLogin();
};

}  // namespace dunkora
