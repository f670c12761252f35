#pragma once

#include <memory>
#include <vector>

#include "platform/animation/Tween.h"
#include "platform/scene/Object.h"

namespace dunkora {

/// The running tweens.
class Tweens {
public:
    enum class Property { Position, Scale, Rotation, Alpha, Color, Custom };
    /// Sets the property to its value at a point of the way, from 0 to 1.
    using Setter = std::function<void(float)>;

    /// `begin` reads the starting value and answers the setter. `subject` is the thing that has the property.
    Tween& Add(Object& owner, const void* subject, Property property, float seconds, std::function<Setter()> begin);
    void Advance();
    void Cancel(const Object& owner);
    bool IsRunning(const Object& owner) const;

private:
    struct Running {
        Tween options;
        Ref<Object> owner;
        const void* subject;
        Property property;
        float length;
        std::function<Setter()> begin;
        Setter set;
        float elapsed = 0;
        bool over = false;
    };

    void Advance(Running& tween);
    void Begin(Running& tween);

    std::vector<std::unique_ptr<Running>> running_;
};

}  // namespace dunkora
