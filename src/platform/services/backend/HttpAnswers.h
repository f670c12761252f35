#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/services/backend/BackendTypes.h"

/// Reads the hosted back-end's answers. A field that is missing or of the wrong kind is passed over; only where the
/// game would act wrongly without it does the whole answer fail, with BackendError.
namespace dunkora::http_answers {

/// The failure that a whole answer reports, if it reports one.
std::optional<BackendError> ReadError(const nlohmann::json& answer);

LoginResult ReadLogin(const nlohmann::json& data);
std::int64_t ReadTime(const nlohmann::json& data);
Leaderboard ReadLeaderboard(const nlohmann::json& data, int maxCount);
/// Insists on the version and the list, from which the game tells the season and the prize.
Leaderboard ReadOwnStanding(const nlohmann::json& data, int maxCount);

}  // namespace dunkora::http_answers
