#pragma once

#include <functional>

#include "platform/Math.h"
#include "platform/animation/Ease.h"

namespace dunkora {

class Drawable;
class Object;

/// A change over time, from the value it finds when it begins. Set it up in the statement that makes it:
/// `Tween::Scale(card, {1, 1}, 0.3f).With(Ease::OutBack).Unscaled();`
///
/// It is linear unless told otherwise, goes on while its object is inactive, and ends with the object. When it begins
/// it takes over from an earlier tween of the same property.
class Tween {
public:
    static Tween& Move(Object& object, Vec2 position, float seconds);
    static Tween& MoveLocal(Object& object, Vec2 localPosition, float seconds);
    static Tween& Scale(Object& object, Vec2 scale, float seconds);
    static Tween& Rotate(Object& object, float localDegrees, float seconds);
    /// Changes `Object::alpha`.
    static Tween& Fade(Object& object, float alpha, float seconds);
    static Tween& Tint(Drawable& drawable, Color color, float seconds);
    /// Calls `apply` every frame with a number going from `from` to `to`.
    static Tween& Value(Object& owner, float from, float to, float seconds, std::function<void(float)> apply);

    static void Cancel(const Object& object);
    static bool IsRunning(const Object& object);

    Tween& With(Ease ease);
    Tween& After(float delaySeconds);
    /// Ignores the time scale.
    Tween& Unscaled();
    /// Starts over for ever.
    Tween& Loop();
    /// There and back again, `rounds` times or for ever.
    Tween& PingPong(int rounds = 0);
    Tween& Then(std::function<void()> action);

private:
    friend class Tweens;

    Ease ease_ = Ease::Linear;
    float delay_ = 0;
    bool unscaled_ = false;
    bool mirrored_ = false;
    /// Passes from one end to the other; 0 is endless.
    int passes_ = 1;
    std::function<void()> then_;
};

}  // namespace dunkora
