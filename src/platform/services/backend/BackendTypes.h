#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/storage/TextTable.h"

namespace dunkora {

/// Why a back-end call failed. Transports throw it; the game is handed it.
class BackendError : public std::runtime_error {
public:
    static constexpr int kInvalidRequest = 1000;
    static constexpr int kAccountNotFound = 1001;
    static constexpr int kNotLoggedIn = 1074;
    static constexpr int kNoConnection = 1110;
    /// An answer that could not be understood, or a fault inside the back-end.
    static constexpr int kBadAnswer = 1123;

    BackendError(int errorCode, const std::string& message) : std::runtime_error(message), code(errorCode) {}

    int code;
};

enum class DevicePlatform { Android, Apple };

struct LoginRequest {
    std::string titleId;
    std::string deviceId;
    bool createAccount = true;
    DevicePlatform platform = DevicePlatform::Android;
};

/// Everything the back-end holds for an account, as it stood at the login.
struct AccountSnapshot {
    std::map<std::string, int> virtualCurrency;
    std::map<std::string, int> statistics;
    TextTable userData;
    TextTable titleData;
    std::string displayName;
};

struct LoginResult {
    std::string accountId;
    /// A secret: never log it.
    std::string sessionTicket;
    bool newlyCreated = false;
    AccountSnapshot payload;
};

struct LeaderboardQuery {
    std::string statistic;
    int maxCount = 1;
    /// The season; the current one if unset.
    std::optional<int> version;
};

struct LeaderboardRow {
    int position = 0;  ///< 0 is first place.
    std::string displayName;
    int value = 0;
    std::string accountId;

    bool operator==(const LeaderboardRow&) const = default;
};

struct Leaderboard {
    std::vector<LeaderboardRow> rows;
    int version = 0;
    std::optional<std::int64_t> nextReset;  ///< UTC seconds.
};

}  // namespace dunkora
