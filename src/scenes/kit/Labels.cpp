/*
 * Makes the kit's texts, from a bare label to banners, tags and amounts. `Label` creates the
 * `Text` and the other builders call it, directly or through `Tag`, then restyle the result. The
 * `LabelWidget` methods change that `Text` in place and return the same handle, so their order can
 * matter: `Wrapped` clears `fitWidth`, which `WithTextSize` reads.
 */
#include "scenes/kit/Labels.h"

#include "platform/render/Painter.h"
#include "scenes/kit/Surfaces.h"

namespace dunkora::kit {
namespace {

constexpr float kLineHeight = 1.25f;
constexpr float kTagHeight = 34;

/// The swallow-tailed ends of a banner, tucked behind its plate. They keep it from looking like a button.
class RibbonTails final : public Drawable {
public:
    // Needs a `Plate` on the same object, whose colour it darkens. For a banner 400 by 64 around
    // the origin, the right tail runs from x 182, hidden under the plate, to 240, with its notch
    // at 222. It spans y 14 down to -38, so it hangs below the plate.
    void Draw(Painter& painter, const Bounds& rect) const override {
        constexpr float kReach = 40, kNotch = 18, kDrop = 12, kOutline = 6;
        const Color shade = object().Get<Plate>()->color * Color{0.55f, 0.62f, 0.74f, 1};
        const float top = rect.max.y - kDrop - kOutline, bottom = rect.min.y - kDrop + kOutline;
        for (const float side : {-1.f, 1.f}) {
            const float edge = side < 0 ? rect.min.x : rect.max.x;
            const float root = edge - side * kNotch, tip = edge + side * kReach;
            const Vec2 notch{tip - side * kNotch, (top + bottom) / 2};
            const Vec2 border[] = {{root, top}, {tip, top}, notch, {tip, bottom}, {root, bottom}, {root, top}};
            // The notch makes the tail concave, so it is filled in convex parts: this block up to
            // the notch, then a triangle for each point.
            const Vec2 middle[] = {{root, top}, {notch.x, top}, {notch.x, bottom}, {root, bottom}};
            painter.StrokePath(border, kOutline, kInk);
            painter.FillConvex(middle, shade);
            for (const float y : {top, bottom}) {
                const Vec2 point[] = {{root, y}, {tip, y}, notch};
                painter.FillConvex(point, shade);
            }
        }
    }
};

// Any other icon gives white, as the "clock" of a countdown does.
Color AmountColor(std::string_view icon) {
    if (icon == "cash") return kCashText;
    return icon == "gold" ? kGold : kWhite;
}

}  // namespace

LabelWidget LabelWidget::Coloured(Color color) const {
    self()->color = color;
    return *this;
}

LabelWidget LabelWidget::Aligned(Vec2 anchor) const {
    self()->alignment = anchor;
    return *this;
}

LabelWidget LabelWidget::WithTextSize(float size) const {
    Text& text = **this;
    // Taken before the size is overwritten. Going from 40 to 20 gives 0.5, which turns an outline
    // of 5 into 2.5. The present size must not be zero.
    const float growth = size / text.size;
    text.size = size;
    text.outlineWidth *= growth;
    text.shadowOffset *= growth;
    // A wrapped label has been given its own rectangle, so its height is left alone.
    if (text.fitWidth) text.object().WithHeight(size * kLineHeight);
    return *this;
}

LabelWidget LabelWidget::Wrapped() const {
    self()->wrap = true;
    // A label that grew to the width of its text would never need to break a line.
    self()->fitWidth = false;
    return *this;
}

LabelWidget Label(Object& parent, const Words& words, const TextStyle& style) {
    Object& root = parent.AddChild("Label").WithHeight(style.size * kLineHeight);
    auto& text = root.Add<Text>();
    text.font = style.font;
    text.size = style.size;
    text.color = style.color;
    text.fitWidth = true;
    // A style without an outline gets no shadow either. With an outline of 5 the shadow falls 4
    // below the text.
    if (style.outline > 0) {
        text.outlineWidth = style.outline;
        text.outlineColor = text.shadowColor = kInk;
        text.shadowOffset = {0, -0.8f * style.outline};
    }
    if (const auto* term = std::get_if<Term>(&words))
        text.SetTerm(*term);
    else
        text.SetText(std::get<std::string>(words));
    return {root, text};
}

LabelWidget Paragraph(Object& parent, const Words& words, float width, const TextStyle& style) {
    auto label = Label(parent, words, style).WithWidth(width).Wrapped();
    label->fitHeight = true;
    return label;
}

LabelWidget Banner(Object& parent, const Words& words, float width, Color color) {
    Object& root = parent.AddChild("Banner").Sized({width, 64}).Anchored(Anchor::Top).Pivoted(Anchor::Centre);
    // Added before the plate, so that the plate covers their inner ends.
    root.Add<RibbonTails>();
    root.Add<Plate>(color, 8, 0);
    // The handle pairs the plate's object with the text inside it: placing and sizing act on the
    // whole banner, while colour and text size act on the words.
    return {root, *Label(root, words, kHeading).Stretched({kMargin, 4, kMargin, 6})};
}

LabelWidget Tag(Object& parent, const Words& words, Color color) {
    auto pill = Row(parent, 0).Named("Tag").WithHeight(kTagHeight).Padded(Insets::Sides(11, 0));
    // The radius stays 17 even if the caller makes the tag taller, as `Lock` does.
    auto& box = pill.Add<Box>(color, kTagHeight / 2);
    box.borderWidth = 3;
    box.borderColor = kInk;
    // Lets a press through to whatever the tag lies on, such as a button with a badge.
    box.blocksPointer = false;
    return {pill, *Label(pill, words, kStrong).WithTextSize(19)};
}

LabelWidget Badge(Object& parent, const Words& words) {
    return Tag(parent, words, kRed).Named("Badge").Anchored(Anchor::TopRight, {8, 10});
}

AmountWidget Amount(Object& parent, std::string_view icon, const Words& words, float height) {
    // Gap and text follow the height: at 70 the gap is 10 and the text size 49.
    auto row = Row(parent, height / 7).Named("Amount").WithHeight(height);
    Image& picture = *Icon(row, icon, height);
    return {{row, *Label(row, words, kNumber).WithTextSize(height * 0.7f).Coloured(AmountColor(icon))}, picture};
}

}  // namespace dunkora::kit
