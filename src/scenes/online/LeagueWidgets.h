#pragma once

#include "online/league/LeaderboardEntries.h"
#include "online/league/TimeUntilLeaderboardReset.h"
#include "scenes/kit/Widget.h"

namespace dunkora {

/// The league's top hundred, scrolling above the user's own rank. Fills the parent; reads well from 380 units wide.
/// `PlayFabLeaderboard::GetEventLeaderboard` fills it.
kit::Widget<LeaderboardEntries> BuildLeagueTable(Object& parent);

/// Last season's top three under a heading, 330 by 230. It fetches them whenever it is shown.
Object& BuildPrevWinners(Object& parent);

/// One line, as wide as its text: "ENDS IN 2d 03:00:00". Set its `playButton` to have that disabled at the cut-off.
kit::Widget<TimeUntilLeaderboardReset> BuildSeasonCountdown(Object& parent);

}  // namespace dunkora
