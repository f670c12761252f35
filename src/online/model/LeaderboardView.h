#pragma once

#include <span>

#include "platform/scene/Component.h"
#include "platform/services/backend/BackendTypes.h"

namespace dunkora {

/// What a leaderboard request fills in when its answer comes.
class LeaderboardView : public Component {
public:
    /// Shows as many of the rows as there are cells for, and gives that number.
    virtual std::size_t ShowRows(std::span<const LeaderboardRow> rows) = 0;
    /// These two do nothing on a board without an own-rank row.
    virtual void ShowCurrentUser(const LeaderboardRow& row) = 0;
    virtual void HideCurrentUserCell() = 0;
    /// No answer will come: the game is logged out, or the request failed.
    virtual void ShowUnavailable() = 0;
};

}  // namespace dunkora
