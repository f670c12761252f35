#pragma once

#include "scenes/kit/Kit.h"
#include "scenes/main_menu/MainMenu.h"

// The pieces of the Tour tab.

namespace dunkora {

class Map;
class PracticeView;
class TournamentView;

/// The play button stands in the tab's lower right corner, and the open panel is laid out around it.
inline constexpr Vec2 kPlayButtonSize{296, 96};
inline constexpr Insets kTourMargins{kit::kMargin, 18, kit::kMargin, 14};
/// Stretches something from a tab's room to the foot of the screen, which shows while the bottom bar is held back.
inline constexpr Insets kUnderBottomBar{0, -kit::kGap, 0, -kit::kBottomBarHeight};

/// The two slots of a match lie this far apart, one above and one below its middle.
inline constexpr float kSlotHeight = 37;
inline constexpr float kSlotGap = 2;

Map& BuildMap(Object& tab);
TournamentView& BuildTournamentPanel(MainMenu& menu, Object& playButton);
/// Returns the room across the final's slots, whose match has its middle in the room's, for what is laid by them.
Object& BuildBracket(Object& parent, TournamentView& view);
void BuildLineup(MainMenu& menu, Object& column, TournamentView& view);
PracticeView& BuildPracticePanel(Object& tab);

}  // namespace dunkora
