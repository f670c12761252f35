/*
 * Keeps a Box2D world in line with the scene's objects. `Step` syncs the colliders, rebuilding
 * fixtures whose shape, body or surface changed, pushes poses and settings into Box2D, simulates,
 * pulls the results back onto the objects, then gathers touching pairs and delivers events.
 * Between steps the objects hold the truth: a pose set by hand is noticed because it differs from
 * the one last pulled. Bodies and colliders are listed by raw pointer, so each must be removed
 * before it is destroyed.
 */
#include "platform/physics/PhysicsWorld.h"

#include <utility>

#include "platform/scene/Time.h"

namespace dunkora {
namespace {

constexpr float kDefaultGravity = 9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// A shape that has moved on its body by less than this is not rebuilt.
constexpr float kShapeTolerance = 1e-3f;

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

b2BodyType ToB2(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

bool Near(const Affine& a, const Affine& b) {
    return glm::distance(a.origin, b.origin) + glm::distance(a.linear[0], b.linear[0]) +
               glm::distance(a.linear[1], b.linear[1]) <
           kShapeTolerance;
}

// One point makes a circle, more make a polygon, and an empty result means the collider has no
// fixture and overlaps nothing. A circle cannot become an ellipse, so it takes the larger scale:
// radius 0.5 under a scale of (2, 3) becomes 1.5.
std::variant<std::monostate, b2CircleShape, b2PolygonShape> MakeGeometry(const Shape& shape, const Affine& toBody) {
    if (shape.points.size() == 1) {
        b2CircleShape circle;
        circle.m_p = ToB2(toBody(shape.points[0]));
        circle.m_radius = shape.radius * std::max(toBody.Scale().x, toBody.Scale().y);
        if (circle.m_radius > 0) return circle;
        return {};
    }
    std::vector<b2Vec2> corners;
    for (const Vec2& point : shape.points) corners.push_back(ToB2(toBody(point)));
    // Box2D aborts on a polygon whose corners merge.
    float doubleArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const b2Vec2 next = corners[(i + 1) % corners.size()];
        if (b2Distance(corners[i], next) < b2_linearSlop) return {};
        doubleArea += b2Cross(corners[i], next);
    }
    // The sum is twice the signed area, 4 for a 2 by 1 rectangle, so `abs` lets either winding
    // through. The negated test also turns away NaN, and a shape with no points ends here with a
    // sum of 0.
    if (!(std::abs(doubleArea) > b2_linearSlop * b2_linearSlop) || corners.size() > b2_maxPolygonVertices) return {};
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    return polygon;
}

// Fixtures are made with density 1, which gives the shape's own mass and inertia; both are then
// scaled together. From mass 2 and inertia 0.5, a wanted mass of 6 gives inertia 1.5.
void ApplyMass(b2Body& body, float mass) {
    if (body.GetType() != b2_dynamicBody || body.GetMass() == mass) return;
    b2MassData data;
    body.GetMassData(&data);
    data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
    data.mass = mass;
    body.SetMassData(&data);
}

}  // namespace

const b2Shape* Collider::Proxy::Geometry() const {
    if (const auto* circle = std::get_if<b2CircleShape>(&geometry)) return circle;
    return std::get_if<b2PolygonShape>(&geometry);
}

PhysicsWorld::PhysicsWorld() {
    const b2BodyDef fixed;
    // A default body is static at the origin, so for colliders without a body, body space and
    // world space are the same.
    scenery_ = world_.CreateBody(&fixed);
    // Box2D does not wake a sleeping body when, say, its gravity scale changes; with sleep off,
    // such changes count from the next step.
    world_.SetAllowSleeping(false);
    world_.SetContactListener(this);
    world_.SetContactFilter(this);
    RestoreDefaults();
}

void PhysicsWorld::RestoreDefaults() {
    SetGravity({0, -kDefaultGravity});
    meets_.fill(~std::uint64_t{0});
}

Vec2 PhysicsWorld::Gravity() const {
    return FromB2(world_.GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    world_.SetGravity(ToB2(gravity));
}

// Sets both halves of the table, since a pair may be asked about in either order: for layers 1 and
// 3, bit 3 of row 1 and bit 1 of row 3. Refiltering makes Box2D ask again about contacts that
// already exist.
void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
    for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)}) {
        const std::uint64_t bit = std::uint64_t{1} << column;
        meets_[row] = meet ? meets_[row] | bit : meets_[row] & ~bit;
    }
    for (Collider* collider : colliders_)
        if (collider->proxy_->fixture) collider->proxy_->fixture->Refilter();
}

void PhysicsWorld::Add(RigidBody& body) {
    b2BodyDef definition;
    // Both poses start equal, so that the first picture does not slide in from the origin.
    body.position_ = body.previousPosition_ = body.object().Position();
    body.rotation_ = body.previousRotation_ = body.object().Rotation();
    definition.position = ToB2(body.position_);
    definition.angle = Radians(body.rotation_);
    definition.type = ToB2(body.type_);
    body.body_ = world_.CreateBody(&definition);
    bodies_.push_back(&body);
}

void PhysicsWorld::Remove(RigidBody& body) {
    for (Collider* collider : colliders_)
        if (collider->proxy_->body.Get() == &body) {
            // Destroying the body would free its fixtures and leave the proxies pointing at them.
            // The emptied proxy makes the next `Sync` build afresh for whatever body it then
            // finds.
            DropFixture(*collider);
            *collider->proxy_ = {};
        }
    world_.DestroyBody(std::exchange(body.body_, nullptr));
    std::erase(bodies_, &body);
    // Nothing interpolates the object from here on, so a leftover offset would keep it drawn out
    // of place.
    body.object().drawnOffset_ = {};
    body.object().drawnTurn_ = 0;
}

// No fixture yet: the next `Sync` makes it, so a collider may be added before its body.
void PhysicsWorld::Add(Collider& collider) {
    collider.proxy_ = std::make_unique<Collider::Proxy>();
    colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    DropFixture(collider);
    std::erase(colliders_, &collider);
}

void PhysicsWorld::DropFixture(Collider& collider) {
    if (b2Fixture* fixture = std::exchange(collider.proxy_->fixture, nullptr))
        fixture->GetBody()->DestroyFixture(fixture);
}

void PhysicsWorld::Step() {
    // With the last body gone, one more step still runs if pairs were touching, so that their
    // exits are delivered.
    if (bodies_.empty() && touchedBefore_.empty()) return;
    // Must come before `Push`: making or destroying a fixture recomputes the body's mass, which
    // `Push` then sets right.
    for (Collider* collider : colliders_) Sync(*collider);
    for (RigidBody* body : bodies_) Push(*body);
    world_.Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);
    for (RigidBody* body : bodies_) Pull(*body);
    FindTouchingPairs();
    DeliverEvents();
}

void PhysicsWorld::Push(RigidBody& body) {
    b2Body& simulated = *body.body_;
    const Vec2 position = body.object().Position();
    const float rotation = body.object().Rotation();
    if (position != body.position_ || rotation != body.rotation_)
        simulated.SetTransform(ToB2(position), Radians(rotation));
    // A teleport moves the previous pose too, so the jump is not drawn as a glide.
    body.previousPosition_ = position;
    body.previousRotation_ = rotation;

    // Changing the type recomputes the mass and clears forces, and changing fixed rotation
    // recomputes the mass and stops the spin, so these come before the mass, velocities and force.
    simulated.SetType(ToB2(body.type_));
    simulated.SetFixedRotation(body.fixedRotation);
    ApplyMass(simulated, body.mass);
    simulated.SetBullet(body.bullet);
    simulated.SetGravityScale(body.gravityScale);
    simulated.SetLinearDamping(body.linearDamping);
    simulated.SetAngularDamping(body.angularDamping);
    simulated.SetLinearVelocity(ToB2(body.velocity_));
    simulated.SetAngularVelocity(body.fixedRotation ? 0 : Radians(body.spin_));
    simulated.ApplyForceToCenter(ToB2(std::exchange(body.force_, {})), true);
}

void PhysicsWorld::Pull(RigidBody& body) {
    Object& object = body.object();
    object.SetPosition(FromB2(body.body_->GetPosition()));
    if (!body.fixedRotation) object.SetRotation(Degrees(body.body_->GetAngle()));
    // Read back, so that the rounding of a parent's transform is not taken for a teleport.
    body.position_ = object.Position();
    body.rotation_ = object.Rotation();
    body.velocity_ = FromB2(body.body_->GetLinearVelocity());
    body.spin_ = Degrees(body.body_->GetAngularVelocity());
}

void PhysicsWorld::Interpolate(float fraction) {
    for (RigidBody* body : bodies_) {
        Object& object = body->object();
        if (object.Position() != body->position_) continue;
        // The offset leads back from the present pose: going from x = 0 to 4, a fraction of 0.25
        // gives -3, so the object is drawn at 1.
        object.drawnOffset_ = (body->previousPosition_ - body->position_) * (1 - fraction);
        object.drawnTurn_ = (body->previousRotation_ - body->rotation_) * (1 - fraction);
    }
}

void PhysicsWorld::Sync(Collider& collider) {
    Collider::Proxy& proxy = *collider.proxy_;
    RigidBody* body = collider.Body();
    Affine toBody = collider.object().Place().transform;
    // Box2D bodies have no scale, so the body's frame is taken at scale 1 and the objects' scale
    // ends up in the corners.
    if (body) toBody = Affine::From(body->object().Position(), body->object().Rotation(), {1, 1}).Inverse() * toBody;

    // Compared with the pose at the last rebuild, not the last step, so slow drift adds up: at
    // 0.0004 a step, the third step reaches 0.0012 and rebuilds.
    const bool reshaped = proxy.shape != collider.shape || proxy.body.Get() != body || !Near(proxy.toBody, toBody);
    if (reshaped) {
        proxy.shape = collider.shape;
        proxy.body = body;
        proxy.toBody = toBody;
        proxy.geometry = MakeGeometry(collider.shape, toBody);
    }
    // A contact takes its mixed friction and restitution when it is made, so only a new fixture
    // brings new values to contacts under way.
    if (proxy.fixture && (reshaped || proxy.fixture->GetFriction() != collider.friction ||
                          proxy.fixture->GetRestitution() != collider.restitution))
        DropFixture(collider);

    if (!proxy.fixture && !collider.IsTrigger() && proxy.Geometry()) {
        b2FixtureDef definition;
        definition.shape = proxy.Geometry();
        definition.density = 1;
        definition.friction = collider.friction;
        definition.restitution = collider.restitution;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        proxy.fixture = (body ? body->body_ : scenery_)->CreateFixture(&definition);
    }
    if (std::exchange(proxy.layer, collider.object().layer) != collider.object().layer && proxy.fixture)
        proxy.fixture->Refilter();
}

// Geometry is kept in body space, so the body's pose places it. The extent allows a cheap test
// before the exact one.
void PhysicsWorld::Locate(Collider& collider) {
    Collider::Proxy& proxy = *collider.proxy_;
    if (proxy.body)
        proxy.pose.Set(ToB2(proxy.body->object().Position()), Radians(proxy.body->object().Rotation()));
    else
        proxy.pose.SetIdentity();
    if (const b2Shape* geometry = proxy.Geometry()) geometry->ComputeAABB(&proxy.extent, proxy.pose, 0);
}

// Answers the first match in the order of adding, not the nearest, and triggers count too. It
// syncs because objects may have moved since the step. That can rebuild fixtures, which Box2D
// forbids while stepping, so `accepts` must not call this.
Collider* PhysicsWorld::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Transform pose(ToB2(centre), b2Rot(0));
    for (Collider* collider : colliders_) {
        if (!layers.Has(collider->object().layer)) continue;
        Sync(*collider);
        Locate(*collider);
        const b2Shape* geometry = collider->proxy_->Geometry();
        if (geometry && b2TestOverlap(&circle, 0, geometry, 0, pose, collider->proxy_->pose)) return collider;
    }
    return nullptr;
}

}  // namespace dunkora
