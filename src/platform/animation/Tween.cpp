/*
 * Changes values over time on behalf of an owning object. The static functions wrap a getter and a
 * setter into a closure and queue it in the launch's `Tweens`; the `Tween` they return holds the
 * options that chained calls set. `Advance` moves the clocks, begins a tween once its delay is
 * over and passes it eased values until its passes are done. Ended tweens are only marked, then
 * erased after the loop, so callbacks may add or cancel tweens meanwhile.
 */
#include "platform/animation/Tween.h"

#include "platform/animation/Tweens.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Services.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace dunkora {
namespace {

using Property = Tweens::Property;

template <class T>
T Between(T from, T to, float t) {
    return glm::mix(from, to, t);
}

Color Between(Color from, Color to, float t) {
    return from.Mixed(to, t);
}

/// A tween of the value that `get` and `set` reach on `subject`, which lives as long as `owner` does.
template <class Subject, class T, class Get, class Set>
Tween& Change(Object& owner, Subject& subject, Property property, T to, float seconds, Get get, Set set) {
    // The outer closure runs when the tween begins, so `from` is the value found after any delay.
    // `Advance` checks the owner before either closure uses `subject`.
    return PerLaunch<Tweens>().Add(owner, &subject, property, seconds, [=, &subject] {
        const T from = std::invoke(get, subject);
        return [=, &subject](float t) { std::invoke(set, subject, Between(from, to, t)); };
    });
}

}  // namespace

Tween& Tween::Move(Object& object, Vec2 position, float seconds) {
    return Change(object, object, Property::Position, position, seconds, &Object::Position, &Object::SetPosition);
}

// Shares `Property::Position` with `Move`, so whichever begins later ends the other on the same
// object.
Tween& Tween::MoveLocal(Object& object, Vec2 localPosition, float seconds) {
    return Change(object, object, Property::Position, localPosition, seconds, &Object::LocalPosition,
                  &Object::SetLocalPosition);
}

Tween& Tween::Scale(Object& object, Vec2 scale, float seconds) {
    return Change(object, object, Property::Scale, scale, seconds, &Object::LocalScale,
                  [](Object& target, Vec2 value) { target.SetLocalScale(value); });
}

Tween& Tween::Rotate(Object& object, float localDegrees, float seconds) {
    return Change(object, object, Property::Rotation, localDegrees, seconds, &Object::LocalRotation,
                  &Object::SetLocalRotation);
}

Tween& Tween::Fade(Object& object, float alpha, float seconds) {
    return Change(object, object, Property::Alpha, alpha, seconds, &Object::alpha,
                  [](Object& target, float value) { target.alpha = value; });
}

// The drawable's object is the owner, so `Cancel` on that object stops the tint, while a newer
// tint replaces it only on the same drawable.
Tween& Tween::Tint(Drawable& drawable, Color color, float seconds) {
    return Change(drawable.object(), drawable, Property::Color, color, seconds, &Drawable::color,
                  [](Drawable& target, Color value) { target.color = value; });
}

// The getter ignores the object and returns `from`. As `Custom`, several of these can run on one
// owner without ending each other.
Tween& Tween::Value(Object& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Change(
        owner, owner, Property::Custom, to, seconds, [from](Object&) { return from; },
        [apply = std::move(apply)](Object&, float value) { apply(value); });
}

void Tween::Cancel(const Object& object) {
    PerLaunch<Tweens>().Cancel(object);
}

bool Tween::IsRunning(const Object& object) {
    return PerLaunch<Tweens>().IsRunning(object);
}

Tween& Tween::With(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::After(float delaySeconds) {
    delay_ = delaySeconds;
    return *this;
}

Tween& Tween::Unscaled() {
    unscaled_ = true;
    return *this;
}

// 0 passes switches off the test for the end, so it runs until cancelled or its owner is gone,
// unless its length is 0.
Tween& Tween::Loop() {
    passes_ = 0;
    return *this;
}

Tween& Tween::PingPong(int rounds) {
    mirrored_ = true;
    // Out and back are a pass each, so 2 rounds make 4 passes. 0 rounds give 0 passes, which runs
    // on as `Loop` does.
    passes_ = 2 * rounds;
    return *this;
}

Tween& Tween::Then(std::function<void()> action) {
    then_ = std::move(action);
    return *this;
}

Tween& Tweens::Add(Object& owner, const void* subject, Property property, float seconds,
                   std::function<Setter()> begin) {
    // Each tween has its own allocation, so the returned options and the reference in `Advance`
    // stay valid when the vector grows.
    running_.push_back(std::make_unique<Running>(Running{{}, owner, subject, property, seconds, std::move(begin)}));
    return running_.back()->options;
}

void Tweens::Advance() {
    // The count is taken beforehand, so tweens added by a callback wait for the next call.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        Running& tween = *running_[i];
        if (tween.over || !tween.owner || !Guarded(tween.owner.Get(), [&] { Advance(tween); })) tween.over = true;
    }
    std::erase_if(running_, [](const auto& tween) { return tween->over; });
}

void Tweens::Advance(Running& tween) {
    const Tween& options = tween.options;
    tween.elapsed += options.unscaled_ ? Time::UnscaledDelta() : Time::Delta();
    if (tween.elapsed < options.delay_) return;
    if (!tween.set) Begin(tween);

    const float passes = tween.length > 0 ? (tween.elapsed - options.delay_) / tween.length : 0;
    if (tween.length <= 0 || (options.passes_ > 0 && passes >= static_cast<float>(options.passes_))) {
        // Marked before the action runs, so `IsRunning` no longer counts this tween there. The
        // last value is set exactly, however far the frame overshot: 0 if mirrored, else 1.
        tween.over = true;
        tween.set(options.mirrored_ ? 0 : 1);
        if (options.then_) options.then_();
        return;
    }
    // Odd passes run backwards. Mirrored, with a delay of 0.5 and a length of 2, 3 seconds elapsed
    // make 1.25 passes, so the ease gets 0.75.
    const bool returning = options.mirrored_ && static_cast<long>(passes) % 2 == 1;
    const float t = glm::fract(passes);
    tween.set(Eased(options.ease_, returning ? 1 - t : t));
}

void Tweens::Begin(Running& tween) {
    // Only tweens that have begun are ended, so delayed ones can queue on the same property. This
    // tween's own `set` is still empty, which keeps the loop from ending it too; it must be filled
    // afterwards.
    for (const auto& other : running_)
        if (other->set && other->subject == tween.subject && other->property == tween.property &&
            tween.property != Property::Custom)
            other->over = true;
    tween.set = tween.begin();
}

// The value stays where it was, and the `Then` action does not run.
void Tweens::Cancel(const Object& owner) {
    for (const auto& tween : running_)
        if (tween->owner.Get() == &owner) tween->over = true;
}

// A tween still waiting out its delay counts as running.
bool Tweens::IsRunning(const Object& owner) const {
    return std::ranges::any_of(running_,
                               [&](const auto& tween) { return !tween->over && tween->owner.Get() == &owner; });
}

}  // namespace dunkora
