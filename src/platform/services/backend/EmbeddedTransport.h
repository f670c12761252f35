#pragma once

#include <filesystem>

#include "platform/services/backend/BackendTransport.h"
#include "platform/storage/SharedDatabase.h"

namespace dunkora {

/// The back-end that comes with the game: `backend.db` in the data folder, shared by all profiles, which compete on
/// its leaderboards. Title data is read from the optional `title-data.json` beside it.
///
/// A statistic keeps the best value posted, and of equal values the earlier ranks higher. The league statistics start
/// afresh, with a new version, every Monday at 00:00 UTC.
class EmbeddedTransport : public BackendTransport {
public:
    explicit EmbeddedTransport(const std::filesystem::path& dataFolder);

    LoginResult Login(const CallContext& call, const LoginRequest& request) override;
    void UpdateUserData(const CallContext& call, const TextTable& entries) override;
    void UpdateStatistic(const CallContext& call, const std::string& name, int value) override;
    void UpdateDisplayName(const CallContext& call, const std::string& name) override;
    std::int64_t GetTime(const CallContext& call) override;
    Leaderboard GetLeaderboard(const CallContext& call, const LeaderboardQuery& query, int startPosition) override;
    Leaderboard GetLeaderboardAroundPlayer(const CallContext& call, const LeaderboardQuery& query,
                                           const std::string& accountId) override;

private:
    /// The caller's account id. With no network between the game and us, the id itself serves as the ticket.
    const std::string& Authorize(const CallContext& call);
    std::optional<std::string> DisplayNameOf(const std::string& accountId);
    AccountSnapshot Snapshot(const std::string& accountId, std::int64_t utcSeconds);

    std::filesystem::path titleDataFile_;
    SharedDatabase database_;
};

}  // namespace dunkora
