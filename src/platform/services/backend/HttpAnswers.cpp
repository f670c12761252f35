/*
 * Turns the back-end's parsed JSON into the game's own structures and holds no state between
 * calls. Lookups go through Member, which gives a shared null for whatever is absent, so nested
 * lookups chain without checks in between. The To… helpers then convert one value each and give an
 * empty result when it doesn't fit. The readers at the end combine these: they skip or default
 * what they can do without, and call ThrowMissing for the rest.
 */
#include "platform/services/backend/HttpAnswers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ctime>
#include <utility>

#include <nlohmann/json.hpp>

namespace dunkora::http_answers {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxNameBytes = 100;
constexpr std::size_t kMaxTicketBytes = 4096;
constexpr int kMaxPosition = 1'000'000'000;

// Member hands out references, so an absent field needs a null that outlives the call.
const Json kNull;

// Looking a name up in null, a list or plain text finds nothing instead of throwing, so `object`
// may itself be the null from an earlier Member.
const Json& Member(const Json& object, const char* name) {
    const auto member = object.find(name);
    return member == object.end() ? kNull : *member;
}

/// Iterating over null gives nothing, whereas any other plain value would give itself.
const Json& ObjectIn(const Json& object, const char* name) {
    return Member(object, name).is_object() ? Member(object, name) : kNull;
}

const Json& ArrayIn(const Json& object, const char* name) {
    return Member(object, name).is_array() ? Member(object, name) : kNull;
}

// Numbers become their JSON spelling, so a field may arrive as 42 or as "42" and read the same.
std::optional<std::string> ToText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

// The whole text must be one integer that fits an int: 42 and "42" give 42, while 42.5, "42 " and
// an empty text give nothing.
std::optional<int> ToInt(const Json& value) {
    const auto text = ToText(value).value_or("");
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// A name over the limit becomes empty instead of being cut, which could split a UTF-8 character.
// Callers treat empty as missing.
std::string ToName(const Json& value) {
    auto name = ToText(value).value_or("");
    return name.size() <= kMaxNameBytes ? name : std::string();
}

/// ISO 8601 in UTC; fractions of a second are dropped.
std::optional<std::int64_t> ToUtcSeconds(const Json& value) {
    std::tm time{};
    // The temporary text lives until the end of this condition, long enough for strptime to read
    // it. Whatever follows the seconds is not looked at.
    if (!strptime(ToText(value).value_or("").c_str(), "%Y-%m-%dT%H:%M:%S", &time)) return std::nullopt;
    // timegm takes the fields as UTC; mktime would shift them by the machine's time zone. One day
    // after the epoch gives 86400.
    return timegm(&time);
}

[[noreturn]] void ThrowMissing(const std::string& field) {
    throw BackendError(BackendError::kBadAnswer, "The answer has no usable " + field);
}

/// The ticket is sent back in a header, so it may hold nothing that could end one.
bool IsUsableTicket(const std::string& ticket) {
    return !ticket.empty() && ticket.size() <= kMaxTicketBytes &&
           std::ranges::all_of(ticket, [](unsigned char c) { return std::isgraph(c) != 0; });
}

// Entries that cannot be read are left out one by one, so a single bad amount does not cost the
// account its other values. A null payload gives an empty snapshot.
AccountSnapshot ReadSnapshot(const Json& payload) {
    AccountSnapshot snapshot;
    for (const auto& [code, amount] : ObjectIn(payload, "UserVirtualCurrency").items()) {
        if (const auto number = ToInt(amount)) snapshot.virtualCurrency[code] = *number;
    }
    for (const Json& statistic : ArrayIn(payload, "PlayerStatistics")) {
        const auto name = ToName(Member(statistic, "StatisticName"));
        const auto value = ToInt(Member(statistic, "Value"));
        // When a statistic is listed twice, the later value replaces the earlier one.
        if (!name.empty() && value) snapshot.statistics[name] = *value;
    }
    for (const auto& [key, record] : ObjectIn(payload, "UserData").items()) {
        if (const auto text = ToText(Member(record, "Value"))) snapshot.userData[key] = *text;
    }
    for (const auto& [key, value] : ObjectIn(payload, "TitleData").items()) {
        if (const auto text = ToText(value)) snapshot.titleData[key] = *text;
    }
    snapshot.displayName = ToName(Member(Member(Member(payload, "AccountInfo"), "TitleInfo"), "DisplayName"));
    return snapshot;
}

}  // namespace

// Either field alone marks a failure. Without a code it counts as kBadAnswer, and without a
// message the error's name stands in. An answer that did not parse has neither field, so the
// caller must check for that itself.
std::optional<BackendError> ReadError(const Json& answer) {
    const auto code = ToInt(Member(answer, "errorCode"));
    const auto name = ToText(Member(answer, "error"));
    if (!code && !name) return std::nullopt;
    return BackendError(code.value_or(BackendError::kBadAnswer),
                        ToText(Member(answer, "errorMessage")).value_or(name.value_or("Unknown error")));
}

LoginResult ReadLogin(const Json& data) {
    LoginResult result;
    result.sessionTicket = ToText(Member(data, "SessionTicket")).value_or("");
    if (!IsUsableTicket(result.sessionTicket)) ThrowMissing("session ticket");
    result.accountId = ToName(Member(data, "PlayFabId"));
    if (result.accountId.empty()) ThrowMissing("account id");
    // Just the JSON value true counts; a missing field, 1 or "true" leaves it false.
    result.newlyCreated = Member(data, "NewlyCreated") == true;
    result.payload = ReadSnapshot(Member(data, "InfoResultPayload"));
    return result;
}

std::int64_t ReadTime(const Json& data) {
    const auto time = ToUtcSeconds(Member(data, "Time"));
    if (!time) ThrowMissing("time");
    return *time;
}

Leaderboard ReadLeaderboard(const Json& data, int maxCount) {
    Leaderboard board;
    board.version = ToInt(Member(data, "Version")).value_or(0);
    board.nextReset = ToUtcSeconds(Member(data, "NextReset"));
    for (const Json& row : ArrayIn(data, "Leaderboard")) {
        // Counts the rows kept, not the rows seen, so skipped rows do not use up the limit.
        if (std::ssize(board.rows) >= maxCount) break;
        // A missing position becomes -1 and is dropped below, whereas a missing score reads as 0
        // and the row stays.
        const int position = ToInt(Member(row, "Position")).value_or(-1);
        if (position < 0 || position > kMaxPosition) continue;
        board.rows.push_back({position, ToName(Member(row, "DisplayName")), ToInt(Member(row, "StatValue")).value_or(0),
                              ToName(Member(row, "PlayFabId"))});
    }
    return board;
}

Leaderboard ReadOwnStanding(const Json& data, int maxCount) {
    // Version 0 is accepted, and so is an empty list; it is their absence that fails.
    if (ToInt(Member(data, "Version")).value_or(-1) < 0) ThrowMissing("version");
    if (!Member(data, "Leaderboard").is_array()) ThrowMissing("leaderboard");
    return ReadLeaderboard(data, maxCount);
}

}  // namespace dunkora::http_answers
