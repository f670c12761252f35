/*
 * Makes the pieces that the match's panels are put together from: seats, world panels, the pop-in
 * animation, ribbons and the hydration gauge. Widgets returned here pair a root with a part, so a
 * caller places the whole by its root and changes the text or fill through the part.
 */
#include "scenes/gameplay/MatchPanels.h"

#include "platform/animation/Tween.h"
#include "platform/scene/Scene.h"

namespace dunkora::gameplay {
namespace {

constexpr float kPopStartScale = 0.6f;
constexpr float kPopSeconds = 0.25f;

// Starts over from kPopStartScale at every enabling and ends at a scale of 1. An object with this
// component therefore can't keep a scale of its own; scale its parent instead.
class PopIn final : public Component {
    void OnEnable() override {
        object().SetLocalScale(kPopStartScale);
        Tween::Scale(object(), {1, 1}, kPopSeconds).With(Ease::OutBack).Unscaled();
    }
};

}  // namespace

Object& Seat(Object& parent, Seating seating, int player) {
    Object& seat = parent.AddChild("Seat");
    // Player 0 gets 0 to 0.5 of the parent's width and player 1 gets 0.5 to 1. Face to face,
    // TurnedSeat does the placing instead.
    const float left = 0.5f * static_cast<float>(player);
    if (seating == Seating::FaceToFace)
        seat.Add<TurnedSeat>(player);
    else
        seat.Spanning({left, 0}, {left + 0.5f, 1});
    return seat;
}

Object& WorldPanel(std::string name, Vec2 position, SortingLayer layer, int order) {
    // The scale applies to what is inside, while `position` stays in world units.
    Object& root = Scene::Create(std::move(name)).At(position).Scaled(MatchView::kCanvasUnit);
    auto& group = root.Add<SortingGroup>();
    group.sortingLayer = layer;
    group.sortingOrder = order;
    return root;
}

void PopsIn(Object& object) {
    object.Add<PopIn>();
}

kit::LabelWidget Ribbon(Object& parent, const kit::Words& words, Color color, float width) {
    Object& root = parent.AddChild("Ribbon").Sized({width, 124});
    // Turns the root, so that band, stars and words tilt together.
    root.SetLocalRotation(3);
    auto band = kit::Card(root, "Band", color).Stretched();
    band->glossy = band->castsShadow = true;
    band->blocksPointer = false;
    for (const Vec2& end : {Anchor::Left, Anchor::Right}) kit::Icon(root, "star", 76).CentredOn(end, {0, 4});
    return {root, *kit::Label(root, words, kit::kTitle).WithTextSize(80).Stretched({52, 4, 52, 10})};
}

kit::Widget<Box> HydrationGauge(Object& parent, Vec2 size) {
    Object& root = parent.AddChild("Hydration").Sized(size);
    // Begins half a height in from the left, at the centre of the drop, which covers the track's
    // end.
    Object& track = root.AddChild("Track").Stretched({size.y / 2, 0, 0, 0});
    auto& frame = track.Add<Box>(kit::kInk, size.y / 2);
    frame.borderWidth = 2;
    frame.borderColor = kit::kMuted;

    // The left pivot makes a change of horizontal scale empty the bar towards the drop. In a gauge
    // 26 high the fill begins at 13 + 18.2 = 31.2, just under the edge of the drop's icon, which
    // reaches 13 + 20.8 = 33.8.
    Object& fill = track.AddChild("Fill").Pivoted(Anchor::Left).Stretched({size.y * 0.7f, 5, 6, 5});
    auto& water = fill.Add<Box>(kit::kBlue, size.y / 2);
    // A child of the fill, so that it shrinks with the water.
    auto& sheen = fill.AddChild("Sheen").Stretched().Add<Box>(kWhite.WithAlpha(0.6f), size.y / 2);
    sheen.bottomColor = kWhite.WithAlpha(0.08f);
    kit::Icon(root, "water", size.y * 1.6f).CentredOn(Anchor::Left, {size.y / 2, 2});
    return {root, water};
}

}  // namespace dunkora::gameplay
