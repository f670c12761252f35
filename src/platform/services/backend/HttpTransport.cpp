/*
 * Carries out each back-end call as one JSON POST. A call builds its request, Post adds the
 * ticket, sends it and unwraps the answer's `data`, and the readers in http_answers turn that into
 * the result. Calls without a result still fail by exception, since Post throws for an error that
 * the server reports. Login has to come first, as it obtains the ticket that the others take from
 * their CallContext.
 */
#include "platform/services/backend/HttpTransport.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/services/backend/HttpAnswers.h"

namespace dunkora {
namespace {

using Json = nlohmann::json;

constexpr long kHttpOk = 200;
constexpr std::size_t kMaxMessageBytes = 300;

Json LeaderboardRequest(const LeaderboardQuery& query) {
    Json request = {{"StatisticName", query.statistic}, {"MaxResultsCount", query.maxCount}};
    // The version is optional rather than 0 for none, so version 0 can be asked for too.
    if (query.version) request.update({{"Version", *query.version}, {"UseSpecificVersion", true}});
    return request;
}

/// A server's error text goes to the log, and may quote what it was sent.
std::string WithoutSecrets(std::string message, std::initializer_list<std::string_view> secrets) {
    for (const auto secret : secrets) {
        // An empty text is found everywhere and would never move the search on, so the loop below
        // would not end.
        if (secret.empty()) continue;
        for (auto at = message.find(secret); at != std::string::npos; at = message.find(secret, at + secret.size())) {
            // The stars are as many as the characters they replace, so `at` stays valid: with the
            // secret "abc", "id abc." becomes "id ***.".
            message.replace(at, secret.size(), secret.size(), '*');
        }
    }
    // Cut after masking; the other way round, a secret split by the cut would no longer match and
    // its first part would stay.
    return message.substr(0, kMaxMessageBytes);
}

}  // namespace

// Post puts its own slash after the address, so slashes at its end would be doubled.
HttpTransport::HttpTransport(std::string address, std::chrono::milliseconds timeout)
    : address_(std::move(address)), client_(timeout) {
    while (address_.ends_with('/')) address_.pop_back();
}

Json HttpTransport::Post(std::string_view name, const Json& request, const std::string& sessionTicket) {
    std::vector<std::string> headers = {"Content-Type: application/json"};
    if (!sessionTicket.empty()) headers.push_back("X-Authorization: " + sessionTicket);
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw on it.
    const auto response = client_.Post(fmt::format("{}/Client/{}", address_, name), headers,
                                       request.dump(-1, ' ', false, Json::error_handler_t::replace));

    Json answer = Json::parse(response.body, nullptr, /*allow_exceptions=*/false);
    // Looked at before the HTTP status, so that the server's own code and message win over the
    // general one below. Text that is not JSON passes here and fails the is_object check.
    if (const auto error = http_answers::ReadError(answer)) {
        throw BackendError(error->code, WithoutSecrets(error->what(), {sessionTicket, deviceId_}));
    }
    if (response.status != kHttpOk || !answer.is_object()) {
        throw BackendError(BackendError::kBadAnswer, fmt::format("Unreadable answer (HTTP {})", response.status));
    }
    // A missing `data` becomes null, which the readers treat as an answer with no fields.
    return std::move(answer["data"]);
}

LoginResult HttpTransport::Login(const CallContext&, const LoginRequest& request) {
    // Every platform other than Apple logs in as Android, and the field and the call must agree on
    // it.
    const bool isApple = request.platform == DevicePlatform::Apple;
    Json body = {{"TitleId", request.titleId},
                 {isApple ? "DeviceId" : "AndroidDeviceId", request.deviceId},
                 {"CreateAccount", request.createAccount}};
    for (const char* wanted : {"GetUserAccountInfo", "GetUserVirtualCurrency", "GetPlayerStatistics", "GetUserData",
                               "GetTitleData", "GetUserReadOnlyData", "GetUserInventory", "GetCharacterInventories"}) {
        body["InfoRequestParameters"][wanted] = true;
    }
    // Kept before the request goes out, so that an error from this very login has it masked too.
    deviceId_ = request.deviceId;
    return http_answers::ReadLogin(Post(isApple ? "LoginWithIOSDeviceID" : "LoginWithAndroidDeviceID", body, ""));
}

void HttpTransport::UpdateUserData(const CallContext& call, const TextTable& entries) {
    Post("UpdateUserData", {{"Data", entries}}, call.sessionTicket);
}

void HttpTransport::UpdateStatistic(const CallContext& call, const std::string& name, int value) {
    const Json statistic = {{"StatisticName", name}, {"Value", value}};
    Post("UpdatePlayerStatistics", {{"Statistics", Json::array({statistic})}}, call.sessionTicket);
}

void HttpTransport::UpdateDisplayName(const CallContext& call, const std::string& name) {
    Post("UpdateUserTitleDisplayName", {{"DisplayName", name}}, call.sessionTicket);
}

std::int64_t HttpTransport::GetTime(const CallContext& call) {
    return http_answers::ReadTime(Post("GetTime", Json::object(), call.sessionTicket));
}

Leaderboard HttpTransport::GetLeaderboard(const CallContext& call, const LeaderboardQuery& query, int startPosition) {
    Json request = LeaderboardRequest(query);
    request["StartPosition"] = startPosition;
    return http_answers::ReadLeaderboard(Post("GetLeaderboard", request, call.sessionTicket), query.maxCount);
}

Leaderboard HttpTransport::GetLeaderboardAroundPlayer(const CallContext& call, const LeaderboardQuery& query,
                                                      const std::string& accountId) {
    Json request = LeaderboardRequest(query);
    request["PlayFabId"] = accountId;
    // The stricter reader: a standing without a version or a list throws instead of coming back
    // empty.
    return http_answers::ReadOwnStanding(Post("GetLeaderboardAroundPlayer", request, call.sessionTicket),
                                         query.maxCount);
}

}  // namespace dunkora
