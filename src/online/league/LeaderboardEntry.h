#pragma once

#include "platform/render/Drawable.h"
#include "platform/services/backend/BackendTypes.h"

namespace dunkora {

class Text;

/// One row of a leaderboard. It is inactive while it is blank.
class LeaderboardEntry final : public Component {
public:
    Ref<Drawable> bg;
    Color bgColor;
    Color bgColorCurrentUser;
    /// Gold, silver or bronze for the first three places.
    Ref<Drawable> rankHolder;
    Ref<Text> rankNum;
    Ref<Text> displayName;
    Ref<Text> statAmount;
    /// Optional; shown on the user's own row.
    Ref<Object> currentUserMark;

    void UpdateDisplay(const LeaderboardRow& row);
    void OnClick() const;

private:
    bool isCurrentUser_ = false;
};

}  // namespace dunkora
