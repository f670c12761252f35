/*
 * Declares the transport that reaches the back-end over HTTP. Its calls block and share one
 * client, whose connection handle cannot serve two requests at once, so they must come one after
 * another. Abort is the exception: it just sets an atomic flag and may come from another thread
 * while a call waits.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/services/backend/BackendTransport.h"
#include "platform/services/backend/HttpClient.h"

namespace dunkora {

/// A hosted back-end, spoken to in JSON at `<address>/Client/<call>`.
class HttpTransport : public BackendTransport {
public:
    explicit HttpTransport(std::string address, std::chrono::milliseconds timeout = std::chrono::seconds(10));

    LoginResult Login(const CallContext& call, const LoginRequest& request) override;
    void UpdateUserData(const CallContext& call, const TextTable& entries) override;
    void UpdateStatistic(const CallContext& call, const std::string& name, int value) override;
    void UpdateDisplayName(const CallContext& call, const std::string& name) override;
    std::int64_t GetTime(const CallContext& call) override;
    Leaderboard GetLeaderboard(const CallContext& call, const LeaderboardQuery& query, int startPosition) override;
    Leaderboard GetLeaderboardAroundPlayer(const CallContext& call, const LeaderboardQuery& query,
                                           const std::string& accountId) override;
    void Abort() override { client_.Abort(); }

private:
    /// Gives the `data` of a successful answer. A login has no ticket to send.
    nlohmann::json Post(std::string_view name, const nlohmann::json& request, const std::string& sessionTicket);

    // Without slashes at its end, which the constructor removes.
    std::string address_;
    // From the latest login, and empty before it; Post masks it in error texts.
    std::string deviceId_;
    HttpClient client_;
};

}  // namespace dunkora
