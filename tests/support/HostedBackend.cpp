/*
 * Answers the hosted service's HTTP calls out of an embedded back-end. A request arrives on the
 * server's thread, is parsed and matched by path to a call on the store, and the result is wrapped
 * in the service's JSON envelope. Errors of the back-end become replies with status 400. The clock
 * is an atomic that a test may move while the server runs.
 */
#include "support/HostedBackend.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

namespace dunkora {
namespace {

using Json = nlohmann::json;

// Adds a fixed quarter of a second, so a client has to accept fractions: 0 becomes
// 1970-01-01T00:00:00.250Z.
std::string IsoTime(std::int64_t utcSeconds) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.250Z", fmt::gmtime(utcSeconds));
}

/// Like the real service, this sends only what was asked for.
Json ToJson(const LoginResult& result, const Json& wanted) {
    const AccountSnapshot& account = result.payload;
    Json payload = Json::object();
    if (wanted.value("GetTitleData", false)) payload["TitleData"] = account.titleData;
    // An account without a name gets no AccountInfo at all, rather than an empty name.
    if (wanted.value("GetUserAccountInfo", false) && !account.displayName.empty()) {
        payload["AccountInfo"]["TitleInfo"]["DisplayName"] = account.displayName;
    }
    if (wanted.value("GetUserData", false)) {
        // Each value sits in an object of its own. With no data the loop never runs, and the
        // UserData key is absent.
        for (const auto& [key, value] : account.userData) payload["UserData"][key]["Value"] = value;
    }
    if (wanted.value("GetPlayerStatistics", false)) {
        for (const auto& [name, value] : account.statistics) {
            payload["PlayerStatistics"].push_back({{"StatisticName", name}, {"Value", value}});
        }
    }
    return {{"SessionTicket", result.sessionTicket},
            {"PlayFabId", result.accountId},
            {"NewlyCreated", result.newlyCreated},
            {"InfoResultPayload", payload}};
}

Json ToJson(const Leaderboard& board) {
    // NextReset is always present, and null for a board that has no reset.
    Json data = {{"Leaderboard", Json::array()}, {"Version", board.version}, {"NextReset", nullptr}};
    if (board.nextReset) data["NextReset"] = IsoTime(*board.nextReset);
    for (const auto& row : board.rows) {
        data["Leaderboard"].push_back({{"PlayFabId", row.accountId},
                                       {"DisplayName", row.displayName},
                                       {"StatValue", row.value},
                                       {"Position", row.position}});
    }
    return data;
}

LeaderboardQuery QueryOf(const Json& body) {
    LeaderboardQuery query{body.at("StatisticName"), body.at("MaxResultsCount")};
    // The Version field counts only when the flag is set; otherwise the query names no version.
    if (body.value("UseSpecificVersion", false)) query.version = body.at("Version").get<int>();
    return query;
}

}  // namespace

// The store is declared before the server, and that order matters: it is ready before the server's
// thread can call Answer, and the thread is joined before the store is destroyed.
HostedBackend::HostedBackend(const std::filesystem::path& folder)
    : store_(folder), server_([this](const auto& request) { return Answer(request); }) {}

LoopbackServer::Reply HostedBackend::Answer(const LoopbackServer::Request& request) {
    try {
        // The session ticket travels in a header. Before a login there is none, and the context
        // gets an empty string.
        const Json data =
            Call(request.path, {request.Header("X-Authorization"), utcSeconds}, Json::parse(request.body));
        // The result goes under "data", beside a code that repeats the HTTP status.
        return {200, Json{{"code", 200}, {"status", "OK"}, {"data", data}}.dump()};
    } catch (const BackendError& error) {
        return {400, Json{{"code", 400}, {"errorCode", error.code}, {"errorMessage", error.what()}}.dump()};
    }
}

// Required fields are read with at(), which throws when one is missing, so a body must carry all
// that its call names.
Json HostedBackend::Call(const std::string& name, const CallContext& call, const Json& body) {
    if (name == "/Client/LoginWithAndroidDeviceID" || name == "/Client/LoginWithIOSDeviceID") {
        // The two logins differ only in the field that holds the device's id.
        const char* idField = name.ends_with("IOSDeviceID") ? "DeviceId" : "AndroidDeviceId";
        return ToJson(store_.Login(call, {body.at("TitleId"), body.at(idField), body.at("CreateAccount")}),
                      body.at("InfoRequestParameters"));
    }
    if (name == "/Client/GetTime") return {{"Time", IsoTime(store_.GetTime(call))}};
    if (name == "/Client/GetLeaderboard") {
        return ToJson(store_.GetLeaderboard(call, QueryOf(body), body.at("StartPosition")));
    }
    if (name == "/Client/GetLeaderboardAroundPlayer") {
        return ToJson(store_.GetLeaderboardAroundPlayer(call, QueryOf(body), body.at("PlayFabId")));
    }
    if (name == "/Client/UpdateUserData") {
        store_.UpdateUserData(call, body.at("Data").get<TextTable>());
    } else if (name == "/Client/UpdateUserTitleDisplayName") {
        store_.UpdateDisplayName(call, body.at("DisplayName"));
    } else if (name == "/Client/UpdatePlayerStatistics") {
        // One request may carry several statistics, which are stored one by one in the order sent.
        for (const Json& each : body.at("Statistics")) {
            store_.UpdateStatistic(call, each.at("StatisticName"), each.at("Value"));
        }
    } else {
        throw BackendError(BackendError::kInvalidRequest, "No such call");
    }
    // Calls that only write fall through to here and answer with an empty object.
    return Json::object();
}

}  // namespace dunkora
