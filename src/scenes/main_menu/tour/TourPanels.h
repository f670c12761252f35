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

/// A slot's height, and the gap between the two slots of a match, which lie one above and one below its middle.
inline constexpr float kSlotHeight = 37;
inline constexpr float kSlotGap = 2;

Map& BuildMap(Object& tab);
TournamentView& BuildTournamentPanel(MainMenu& menu, Object& playButton);
/// Returns the room across the final's slots, for what is laid over or under them. The final has its middle at the
/// room's.
Object& BuildBracket(Object& parent, TournamentView& view);
void BuildLineup(MainMenu& menu, Object& column, TournamentView& view);
PracticeView& BuildPracticePanel(Object& tab);

}  // namespace dunkora
