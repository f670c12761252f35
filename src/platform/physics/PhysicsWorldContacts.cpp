/*
 * Decides which colliders may meet and turns touching into events. During the Box2D step the
 * callbacks filter by layer, ask `accepts` and note new contacts; afterwards `FindTouchingPairs`
 * adds the contacts that last and the trigger overlaps. `DeliverEvents` then compares this step's
 * pairs with the last step's to tell enter, stay and exit apart.
 */
#include <utility>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"

namespace dunkora {
namespace {

Collider& ColliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

}  // namespace

bool PhysicsWorld::LayersMeet(const Collider& a, const Collider& b) const {
    return (meets_[a.object().layer.Index()] >> b.object().layer.Index() & 1) != 0;
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return LayersMeet(ColliderOf(a), ColliderOf(b));
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    Collider& a = ColliderOf(contact->GetFixtureA());
    Collider& b = ColliderOf(contact->GetFixtureB());
    bool accepted = true;
    Guarded(&a.object(), [&] { accepted = (!a.accepts || a.accepts(b)) && (!b.accepts || b.accepts(a)); });
    // Noted here as well as after the step, since a fast bounce can begin and end within one.
    if (accepted)
        NoteTouching(a, b);
    else
        passingThrough_.insert(contact);
}

void PhysicsWorld::EndContact(b2Contact* contact) {
    // Box2D reuses the memory of contacts, so a pointer left here could make a later, unrelated
    // contact pass through.
    passingThrough_.erase(contact);
}

void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    // Box2D enables a contact again at each update, so this has to be repeated every step.
    if (passingThrough_.contains(contact)) contact->SetEnabled(false);
}

void PhysicsWorld::NoteTouching(Collider& a, Collider& b) {
    // The smaller serial goes first, so 7 with 3 and 3 with 7 share the key (3, 7) and a pair
    // found twice is kept once.
    touching_.try_emplace(std::minmax(a.serial_, b.serial_), Pair{a, b});
}

void PhysicsWorld::FindTouchingPairs() {
    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext())
        if (contact->IsTouching() && !passingThrough_.contains(contact))
            NoteTouching(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));

    for (Collider* collider : colliders_) Locate(*collider);
    for (Collider* zone : colliders_) {
        const Collider::Proxy& a = *zone->proxy_;
        if (!zone->IsTrigger() || !a.Geometry()) continue;
        for (Collider* other : colliders_) {
            const Collider::Proxy& b = *other->proxy_;
            // Differing bodies also rules out a zone against itself, and two colliders that both
            // have no body.
            if (b.Geometry() && b2TestOverlap(a.extent, b.extent) && a.body != b.body && LayersMeet(*zone, *other) &&
                b2TestOverlap(a.Geometry(), 0, b.Geometry(), 0, a.pose, b.pose))
                NoteTouching(*zone, *other);
        }
    }
}

void PhysicsWorld::DeliverEvents() {
    // This step's pairs become the last step's, `touching_` is left empty for the next, and the
    // older set stays here for comparison.
    const Pairs before = std::exchange(touchedBefore_, std::exchange(touching_, {}));
    const Pairs& now = touchedBefore_;
    const auto isTrigger = [](const Pair& pair) { return pair.a->IsTrigger() || pair.b->IsTrigger(); };

    for (const auto& [key, pair] : before)
        if (!now.contains(key) && pair.a && pair.b)
            Deliver(pair, isTrigger(pair) ? &Component::OnTriggerExit : &Component::OnCollisionExit);
    for (const auto& [key, pair] : now) {
        // An earlier handler in this same round may have switched one of them off.
        if (!pair.a->IsLive() || !pair.b->IsLive()) continue;
        if (!before.contains(key))
            Deliver(pair, isTrigger(pair) ? &Component::OnTriggerEnter : &Component::OnCollisionEnter);
        else if (isTrigger(pair))
            Deliver(pair, &Component::OnTriggerStay);
    }
}

void PhysicsWorld::Deliver(const Pair& pair, Event event) {
    const auto tell = [event](const Object& object, Collider& other) {
        // Goes by index and reads the size each time, since a handler may add components and
        // invalidate iterators.
        for (std::size_t i = 0; i < object.Components().size(); ++i) {
            Component& component = *object.Components()[i];
            if (component.IsLive()) Guarded(&object, [&] { (component.*event)(other); });
        }
    };
    tell(pair.a->object(), *pair.b);
    tell(pair.b->object(), *pair.a);
}

}  // namespace dunkora
