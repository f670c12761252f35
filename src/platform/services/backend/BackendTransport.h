#pragma once

#include "platform/services/backend/BackendTypes.h"

namespace dunkora {

/// The circumstances of one call, noted on the main thread when the game made it.
struct CallContext {
    std::string sessionTicket;
    std::int64_t utcSeconds = 0;
};

/// The operations of a back-end. Each blocks until it has its answer and throws BackendError when it fails;
/// `Backend` calls them one at a time, off the main thread.
class BackendTransport {
public:
    virtual ~BackendTransport() = default;

    virtual LoginResult Login(const CallContext& call, const LoginRequest& request) = 0;
    virtual void UpdateUserData(const CallContext& call, const TextTable& entries) = 0;
    virtual void UpdateStatistic(const CallContext& call, const std::string& name, int value) = 0;
    virtual void UpdateDisplayName(const CallContext& call, const std::string& name) = 0;
    /// UTC seconds.
    virtual std::int64_t GetTime(const CallContext& call) = 0;
    virtual Leaderboard GetLeaderboard(const CallContext& call, const LeaderboardQuery& query, int startPosition) = 0;
    /// An account without a score comes back at position 0 with value 0.
    virtual Leaderboard GetLeaderboardAroundPlayer(const CallContext& call, const LeaderboardQuery& query,
                                                   const std::string& accountId) = 0;

    /// Called from the main thread when the game is closing: calls that could take long should give up.
    virtual void Abort() {}
};

}  // namespace dunkora
