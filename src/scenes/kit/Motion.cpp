/*
 * Attaches a component that replays an entrance tween each time its object is enabled.
 */
#include "scenes/kit/Motion.h"

#include "platform/animation/Tween.h"

namespace dunkora::kit {
namespace {

constexpr float kPopSeconds = 0.35f;
constexpr float kSlideSeconds = 0.3f;

class WhenShown final : public Component {
public:
    explicit WhenShown(std::function<void()> action) : action_(std::move(action)) {}

private:
    void OnEnable() override { action_(); }

    std::function<void()> action_;
};

}  // namespace

void PopsIn(Object& object, float delay) {
    // The resting scale is read now, not when shown, so set the final scale before calling this.
    object.Add<WhenShown>([&object, delay, scale = object.LocalScale()] {
        Tween::Scale(object.Scaled(0), scale, kPopSeconds).With(Ease::OutBack).After(delay).Unscaled();
    });
}

void SlidesIn(Object& object, Vec2 offset, float delay) {
    // The resting position is also read now. A later move is undone at the next showing.
    object.Add<WhenShown>([&object, offset, delay, rest = object.LocalPosition()] {
        object.alpha = 0;
        Tween::Fade(object, 1, kSlideSeconds / 2).After(delay).Unscaled();
        Tween::MoveLocal(object.At(rest + offset), rest, kSlideSeconds).With(Ease::OutCubic).After(delay).Unscaled();
    });
}

}  // namespace dunkora::kit
