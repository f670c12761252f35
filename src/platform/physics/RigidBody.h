#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

class b2Body;

namespace dunkora {

enum class BodyType { Dynamic, Kinematic, Static };

/// Lets physics move its object. The colliders on the object and below it are its shapes. Setting the object's
/// position teleports it. The public fields may be changed at any time, and count from the next step.
class RigidBody final : public Component {
public:
    float mass = 1;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool fixedRotation = false;
    /// Swept against other moving bodies too, for something small and fast.
    bool bullet = false;

    BodyType Type() const { return type_; }
    /// Becoming static stops the body.
    void SetType(BodyType type);

    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity);
    /// Degrees a second, anticlockwise.
    float Spin() const { return spin_; }
    void SetSpin(float degreesPerSecond) { spin_ = degreesPerSecond; }
    /// Pushes for the length of the next step.
    void AddForce(Vec2 force) { force_ += force; }

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_{};
    float spin_ = 0;
    Vec2 force_{};

    b2Body* body_ = nullptr;
    /// The poses after the last two steps.
    Vec2 position_{}, previousPosition_{};
    float rotation_ = 0, previousRotation_ = 0;
};

}  // namespace dunkora
