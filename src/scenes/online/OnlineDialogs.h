#pragma once

#include "platform/scene/Object.h"

namespace dunkora {

/// The full league board, hidden; activate it to open it.
Object& BuildLeaderboardPanel(Object& canvas);

/// For the main menu: the season's prize, with the check that opens it, and the list of achievements.
void BuildSeasonCompletePanel(Object& canvas);
void BuildAchievementsView(Object& canvas);

/// For a canvas that lasts the whole launch.
void BuildRestorePanel(Object& canvas);

/// Both are `size` large.
Object& BuildSocialLoginButton(Object& parent, Vec2 size);
Object& BuildAchievementsButton(Object& parent, Vec2 size);

}  // namespace dunkora
