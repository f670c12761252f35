#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace dunkora {

class RigidBody;

/// A circle or a convex polygon, in its object's own space; it follows the object's scale.
struct Shape {
    static Shape Circle(float radius, Vec2 centre = {}) { return {{centre}, radius}; }
    static Shape Rectangle(const Bounds& bounds);
    static Shape Rectangle(Vec2 size, Vec2 centre = {}) { return Rectangle(Bounds::Around(centre, size)); }
    /// Three to eight corners.
    static Shape Polygon(std::vector<Vec2> corners) { return {std::move(corners), 0}; }

    bool operator==(const Shape&) const = default;

    std::vector<Vec2> points;
    float radius = 0;
};

/// A solid shape, or a trigger zone that only reports what overlaps it. It belongs to the nearest body on or above its
/// object, and stands still if there is none. Two colliders meet when their objects' layers do, they are not on the
/// same body, and at least one is on a body. Moving, resizing or re-layering one does not break a contact that goes on.
class Collider final : public Component {
public:
    enum Kind { Solid, Trigger };

    explicit Collider(Shape initialShape, Kind kind = Solid);
    ~Collider() override;

    Shape shape;
    /// Of a pair, the friction is the geometric mean and the restitution the larger.
    float friction = 0.4f;
    float restitution = 0;
    /// If set, asked when a solid contact begins: false lets the two pass through each other until they part.
    /// It runs inside the step, so it may only look.
    std::function<bool(const Collider& other)> accepts;

    bool IsTrigger() const { return kind_ == Trigger; }
    /// Whether its object carries that tag.
    bool HasTag(std::string_view tag) const;
    /// The body it belongs to, if any.
    RigidBody* Body() const;

private:
    friend class PhysicsWorld;
    struct Proxy;

    void OnEnable() override;
    void OnDisable() override;

    Kind kind_;
    std::unique_ptr<Proxy> proxy_;
};

}  // namespace dunkora
