#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Box.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "presentation/effects/Sunburst.h"
#include "scenes/kit/Plate.h"
#include "scenes/kit/Theme.h"
#include "scenes/kit/Widget.h"

namespace dunkora::kit {

enum class Scenery { Hall, Showcase };

/// A scene's canvas, named "Canvas".
Object& ScreenCanvas();
/// Covers the parent with the blue hall or the violet rays.
Widget<Image> Backdrop(Object& parent, Scenery scenery);
/// Draws nothing and fills the parent.
Object& Group(Object& parent, std::string name);

// Three depths of surface: a panel stands on the backdrop, a card stands on a panel, and a well is sunk into either.
Widget<Plate> Panel(Object& parent, std::string name = "Panel");
Widget<Plate> Card(Object& parent, std::string name = "Card", Color color = kCard);
Widget<Box> Well(Object& parent, std::string name = "Well");
/// A thin horizontal line.
Widget<Box> Divider(Object& parent, float width);

/// `name` is a file of assets/art/ui/icons, without its ending.
Sprite IconSprite(std::string_view name);
Widget<Image> Icon(Object& parent, std::string_view name, float size = 48);
/// Any art, by its path under assets/art.
Widget<Image> Picture(Object& parent, std::string_view path, Vec2 size);
Widget<Image> Glow(Object& parent, float size, Color color = kWhite);
/// Slowly turning rays, to go behind a prize.
Widget<dunkora::Sunburst> Sunburst(Object& parent, float size, Color color = kGold);

struct LayoutWidget : Handle<LayoutWidget, Layout> {
    using Handle::Handle;

    LayoutWidget Aligned(Vec2 anchor) const;
    LayoutWidget Padded(Insets padding) const;
    /// Gives the children equal shares of the length.
    LayoutWidget Shared() const;
};

// These wrap their children, until they are given a width or a height. Give them one before stretching a child across.
LayoutWidget Row(Object& parent, float gap = kGap);
LayoutWidget Column(Object& parent, float gap = kGap);
LayoutWidget Grid(Object& parent, int columns, float gap = kGap);
/// Extra room in a row or a column.
void Spacer(Object& parent, float length);

/// Fills the parent; put the items in `list->Content()`.
Widget<ScrollView> ScrollList(Object& parent, Layout::Flow flow, float gap = kGapSmall);
/// Shades a vertical list's top or bottom edge, with an arrow, while the list goes on beyond it. `ground` is the colour
/// around the list, which the shade fades to.
void ShowsMore(const Widget<ScrollView>& list, Color ground = kNavy);

}  // namespace dunkora::kit
