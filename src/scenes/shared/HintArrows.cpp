#include "scenes/shared/HintArrows.h"

#include <cmath>
#include <numbers>

#include "core/hints/HintArrow.h"
#include "scenes/kit/Surfaces.h"

namespace dunkora {
namespace {

constexpr float kSize = 84;
/// The icon points straight down. Turned by this much it points down and to the right, from `kPictureDegrees`.
constexpr float kPictureTurn = 45;
constexpr float kPictureDegrees = 135;
constexpr Vec2 kTipToMiddle{-22, 22};
/// In front of the menu's bars, behind any dialog.
constexpr int kSortingOrder = 400;

}  // namespace

Object& BuildHintArrow(Object& target, Vec2 side) {
    const Vec2 outward = side - Anchor::Centre;
    Object& root = target.AddChild("HintArrow").Anchored(side);
    root.SetActive(false);
    root.SetLocalRotation(std::atan2(outward.y, outward.x) * 180 / std::numbers::pi_v<float> - kPictureDegrees);

    auto arrow = kit::Icon(root, "hint_arrow", kSize).At(kTipToMiddle);
    arrow.object().SetLocalRotation(kPictureTurn);
    arrow->sortingOrder = kSortingOrder;
    arrow.Add<HintArrow>().unit = 40;
    return root;
}

}  // namespace dunkora
