/*
 * Builds the basic pieces that screens are put together from: backdrops, surfaces, images, layouts
 * and scrolling lists. A typical builder adds one child to the parent, puts the main component on
 * it and returns both as a handle, through which the caller names, sizes and places it. Sizes
 * given here are starting values that the caller may replace. Rows, columns and grids share one
 * helper, while the signs of a long list are built hidden and handed to a MoreToScroll component.
 */
#include "scenes/kit/Surfaces.h"

#include "core/widgets/MoreToScroll.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Canvas.h"

namespace dunkora::kit {
namespace {

constexpr float kSunburstTurnSeconds = 30;
constexpr float kMoreShadeHeight = 104;
constexpr float kMoreArrowSize = 40;
constexpr Vec2 kMorePillSize{88, 48};
/// Of the ground, at the very edge.
constexpr float kMoreShadeAlpha = 0.95f;

// Both fit flags start on, so the layout wraps its children in both directions. Sizing calls on
// the returned handle switch them off again through HoldWidth and HoldHeight.
LayoutWidget Arranged(Object& parent, std::string name, Layout::Flow flow, float gap) {
    Object& root = parent.AddChild(std::move(name));
    auto& layout = root.Add<Layout>(flow, gap);
    layout.fitSize = layout.fitBreadth = true;
    return {root, layout};
}

/// Hidden until the list goes on beyond `edge`.
Object& MoreSign(Object& window, Edge edge, Color ground) {
    const bool top = edge == Edge::Top;
    Object& sign = window.AddChild(top ? "MoreAbove" : "MoreBelow").Docked(edge, kMoreShadeHeight);
    // The box's own colour is the upper end of the gradient and `bottomColor` the lower. The top
    // sign runs from 0.95 down to 0 and the bottom sign from 0 up to 0.95, so the dense end lies
    // on the list's edge.
    auto& shade = sign.Add<Box>(ground.WithAlpha(top ? kMoreShadeAlpha : 0));
    shade.bottomColor = ground.WithAlpha(top ? 0 : kMoreShadeAlpha);
    // Neither the shade nor the pill takes the pointer, so items beneath a sign can still be
    // pressed and dragged.
    shade.blocksPointer = false;
    // On a pill of its own, so that it reads as a sign over the items rather than as part of one.
    Object& pill = sign.AddChild("Pill")
                       .Sized(kMorePillSize)
                       .Anchored(top ? Anchor::Top : Anchor::Bottom, {0, top ? -kGapSmall : kGapSmall});
    // Half of the height, 48 / 2 = 24, rounds the ends into half circles.
    auto& back = pill.Add<Box>(ground, kMorePillSize.y / 2);
    back.borderWidth = 2;
    back.borderColor = kWhite.WithAlpha(0.35f);
    back.blocksPointer = false;
    Icon(pill, top ? "arrow_up" : "arrow_down", kMoreArrowSize);
    sign.SetActive(false);
    return sign;
}

}  // namespace

Object& ScreenCanvas() {
    return Canvas::Create("Canvas");
}

Widget<Image> Backdrop(Object& parent, Scenery scenery) {
    const auto* art = scenery == Scenery::Hall ? "ui/background_hall" : "ui/background_showcase";
    // The empty size does not matter, because Stretched makes the picture follow its parent.
    auto backdrop = Picture(parent, art, {}).Named("Backdrop").Stretched();
    // Cover keeps the art's proportions and crops what sticks out, so no bars appear on a screen
    // of another shape.
    backdrop->fit = Image::Fit::Cover;
    return backdrop;
}

Object& Group(Object& parent, std::string name) {
    return parent.AddChild(std::move(name)).Stretched();
}

Widget<Plate> Panel(Object& parent, std::string name) {
    Object& root = parent.AddChild(std::move(name)).Sized({600, 400});
    auto& plate = root.Add<Plate>(kNavy, 28, 8);
    plate.castsShadow = true;
    return {root, plate};
}

Widget<Plate> Card(Object& parent, std::string name, Color color) {
    Object& root = parent.AddChild(std::move(name)).Sized({200, 200});
    return {root, root.Add<Plate>(color, 20, 6)};
}

Widget<Box> Well(Object& parent, std::string name) {
    Object& root = parent.AddChild(std::move(name)).Sized({200, 56});
    // The ink is translucent, so a well darkens whichever surface it lies on. It is denser at the
    // top than at the bottom, which makes it look sunk.
    auto& box = root.Add<Box>(kInk.WithAlpha(0.62f), 16);
    box.bottomColor = kInk.WithAlpha(0.46f);
    return {root, box};
}

Widget<Box> Divider(Object& parent, float width) {
    Object& root = parent.AddChild("Divider").Sized({width, 3});
    return {root, root.Add<Box>(kWhite.WithAlpha(0.12f), 2)};
}

Sprite IconSprite(std::string_view name) {
    // A string_view cannot be joined to a literal with +, hence the copy into a string.
    return Sprite::Load("ui/icons/" + std::string(name));
}

Widget<Image> Icon(Object& parent, std::string_view name, float size) {
    Object& root = parent.AddChild("Icon").Sized({size, size});
    return {root, root.Add<Image>(IconSprite(name))};
}

Widget<Image> Picture(Object& parent, std::string_view path, Vec2 size) {
    Object& root = parent.AddChild("Picture").Sized(size);
    return {root, root.Add<Image>(Sprite::Load(path))};
}

Widget<Image> Glow(Object& parent, float size, Color color) {
    auto glow = Picture(parent, "ui/glow", {size, size}).Named("Glow");
    glow->color = color;
    return glow;
}

// The type is written with its namespace because this function has the same name and hides it.
// White takes the colour's own alpha before the mix, so the tint gets paler while the opacity
// stays as the caller chose it.
Widget<dunkora::Sunburst> Sunburst(Object& parent, float size, Color color) {
    Object& root = parent.AddChild("Sunburst").Sized({size, size});
    Widget<dunkora::Sunburst> rays{root, root.Add<dunkora::Sunburst>()};
    // Thin yellow over navy looks olive; a paler tint reads as light.
    rays->color = color.Mixed(kWhite.WithAlpha(color.a), 0.45f);
    // A full turn ends where it began, so the loop shows no jump: 360 degrees in 30 seconds is 12
    // a second. Unscaled keeps the rays turning when game time is slowed or stopped.
    Tween::Rotate(rays, -360, kSunburstTurnSeconds).Loop().Unscaled();
    return rays;
}

// This and the next two change the layout behind the handle, not the handle itself, which is why
// they can be const. They return a LayoutWidget, so they chain in any order with the sizing calls.
LayoutWidget LayoutWidget::Aligned(Vec2 anchor) const {
    self()->alignment = anchor;
    return *this;
}

LayoutWidget LayoutWidget::Padded(Insets padding) const {
    self()->padding = padding;
    return *this;
}

LayoutWidget LayoutWidget::Shared() const {
    self()->shareLength = true;
    return *this;
}

LayoutWidget Row(Object& parent, float gap) {
    return Arranged(parent, "Row", Layout::Flow::Row, gap);
}

LayoutWidget Column(Object& parent, float gap) {
    return Arranged(parent, "Column", Layout::Flow::Column, gap);
}

LayoutWidget Grid(Object& parent, int columns, float gap) {
    auto grid = Arranged(parent, "Grid", Layout::Flow::Grid, gap);
    grid->columns = columns;
    return grid;
}

// The room is square, so one call serves rows and columns alike.
void Spacer(Object& parent, float length) {
    parent.AddChild("Spacer").Sized({length, length});
}

Widget<ScrollView> ScrollList(Object& parent, Layout::Flow flow, float gap) {
    Object& root = Group(parent, "ScrollList");
    auto& view =
        ScrollView::AddTo(root, flow == Layout::Flow::Row ? ScrollView::Axes::Horizontal : ScrollView::Axes::Vertical);
    // The content has to grow with its items along the flow, or there would be nothing to scroll
    // to.
    view.Content().Add<Layout>(flow, gap).fitSize = true;
    return {root, view};
}

// The signs are children of the list's own object, not of its content, so they stay at the edges
// while the items move.
void ShowsMore(const Widget<ScrollView>& list, Color ground) {
    auto& signs = list.Add<MoreToScroll>();
    signs.view = *list;
    signs.above = MoreSign(list, Edge::Top, ground);
    signs.below = MoreSign(list, Edge::Bottom, ground);
}

}  // namespace dunkora::kit
