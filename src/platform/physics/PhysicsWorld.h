#pragma once

#include <array>
#include <map>
#include <set>
#include <variant>

#include <box2d/box2d.h>

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"

namespace dunkora {

/// A collider as Box2D last saw it.
struct Collider::Proxy {
    const b2Shape* Geometry() const;

    Shape shape;
    /// From the collider's own space to its body's, or to the world's.
    Affine toBody;
    Ref<RigidBody> body;
    Layer layer;
    /// Empty when the shape has been scaled to nothing.
    std::variant<std::monostate, b2CircleShape, b2PolygonShape> geometry;
    b2Fixture* fixture = nullptr;
    b2Transform pose;
    b2AABB extent;
};

/// Steps Box2D for the scene's bodies and solid colliders. Trigger overlaps are found here rather than by Box2D's
/// sensors, and all events come from comparing one step's touching pairs with the last's, so rebuilding a fixture
/// never shows as a contact that ends and begins again.
class PhysicsWorld : private b2ContactListener, private b2ContactFilter {
public:
    PhysicsWorld();

    void Step();
    /// Sets where each body is drawn: `fraction` of the way from its previous pose to its present one.
    void Interpolate(float fraction);
    void RestoreDefaults();

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);
    void SetLayersMeet(int a, int b, bool meet);
    Collider* OverlapCircle(Vec2 centre, float radius, LayerMask layers);

private:
    struct Pair {
        Ref<Collider> a, b;
    };
    /// By the colliders' ages, so that events come in the same order on every run.
    using Pairs = std::map<std::pair<unsigned long, unsigned long>, Pair>;
    using Event = void (Component::*)(Collider&);

    void Push(RigidBody& body);
    void Pull(RigidBody& body);
    void Sync(Collider& collider);
    void Locate(Collider& collider);
    void DropFixture(Collider& collider);
    void FindTouchingPairs();
    void NoteTouching(Collider& a, Collider& b);
    void DeliverEvents();
    static void Deliver(const Pair& pair, Event event);
    bool LayersMeet(const Collider& a, const Collider& b) const;

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    b2World world_{{0, 0}};
    /// Holds the colliders that have no body.
    b2Body* scenery_;
    std::vector<RigidBody*> bodies_;
    std::vector<Collider*> colliders_;
    std::array<std::uint64_t, Layer::kMaxCount> meets_{};
    std::set<const b2Contact*> passingThrough_;
    Pairs touching_;
    Pairs touchedBefore_;
};

}  // namespace dunkora
