#include "scenes/shared/HintArrows.h"

#include <cmath>
#include <numbers>

#include "core/hints/HintArrow.h"
#include "scenes/kit/Surfaces.h"

namespace dunkora {
namespace {

/// The icon points straight down. Turned by this much it points down and to the right, from `kPictureDegrees`.
constexpr float kPictureTurn = 45;
constexpr float kPictureDegrees = 135;
/// For an arrow of `kHintArrowSize`; a smaller one moves in proportion.
constexpr Vec2 kTipToMiddle{-22, 22};
constexpr float kBobUnit = 40;
/// In front of the menu's bars, behind any dialog.
constexpr int kSortingOrder = 400;

/// Small enough, with its bob, to stay in the gap at 1280x720 between the top bar and a page's first heading, between
/// the tab bar and the cards above it, between the upgrade grid and the buy panel's buttons, or between the matchup's
/// start button and the opponent's card. Its tip reaches into the target, clear of a button's glyph.
constexpr float kShortArrowSize = 56;
constexpr float kShortArrowTipInset = 12;

}  // namespace

Object& BuildHintArrow(Object& target, Vec2 side, float size) {
    const float scale = size / kHintArrowSize;
    const Vec2 outward = side - Anchor::Centre;
    Object& root = target.AddChild("HintArrow").Anchored(side);
    root.SetActive(false);
    root.SetLocalRotation(std::atan2(outward.y, outward.x) * 180 / std::numbers::pi_v<float> - kPictureDegrees);

    auto arrow = kit::Icon(root, "hint_arrow", size).At(kTipToMiddle * scale);
    arrow.object().SetLocalRotation(kPictureTurn);
    arrow->sortingOrder = kSortingOrder;
    arrow.Add<HintArrow>().unit = kBobUnit * scale;
    return root;
}

Object& BuildShortHintArrow(Object& target, Vec2 side, Vec2 offset) {
    const Vec2 inward = (Anchor::Centre - side) * 2.f;
    return BuildHintArrow(target, side, kShortArrowSize).At(offset + inward * kShortArrowTipInset);
}

Object& BuildBackHintArrow(Object& backButton) {
    return BuildShortHintArrow(backButton, Anchor::Bottom);
}

}  // namespace dunkora
