/*
 * Carries components from creation to destruction. A new one waits in added_ until nothing is
 * being wired, wakes in Refresh, and passes through arrivals_ into listed_, where ListArrivals
 * starts it and RunPhase and ForEachLive reach it. Doomed objects stay whole until DestroyDoomed.
 * Life-cycle callbacks run inside Guarded, so a standard exception in one does not keep the rest
 * from running.
 */
#include "platform/scene/World.h"

#include <utility>

#include "platform/Log.h"
#include "platform/storage/Assets.h"

namespace dunkora {

void ReportFailure(const Object* where, const std::exception& failure) {
    std::string path;
    // Climbs from the object to its root, putting each name in front: Ball under Court gives
    // /Court/Ball. A null object leaves the path empty.
    for (; where; where = where->Parent()) path = "/" + where->name + path;
    // A shortage outside the game is no fault of its own; the call is tried again when it comes round.
    if (const auto* shortage = dynamic_cast<const OutOfFileHandles*>(&failure)) {
        Log::Warn("{} (in {}{})", failure.what(), Scene::Name(), path);
        return NoteFileShortage(*shortage);
    }
    Log::Error("{} (in {}{})", failure.what(), Scene::Name(), path);
}

Object& World::Create(std::string name, Object* parent) {
    return *ChildrenOf(parent).emplace_back(new Object(std::move(name), parent));
}

Object& World::Instantiate(const Template& build, Vec2 localPosition, Object* parent) {
    Object& object = Create({}, parent).At(localPosition);
    Wire(&object, [&] { build(object); });
    // The components are collected before any wakes, because waking one may add children or
    // components to the lists being walked.
    std::vector<Component*> components;
    Gather(object, components);
    for (Component* component : components) Refresh(*component);
    return object;
}

void World::Wire(const Object* where, const std::function<void()>& build) {
    // A count and not a flag, since a template may be built inside another or inside a scene.
    // Guarded catches a standard exception from the build, so the count comes down again.
    ++wiring_;
    Guarded(where, build);
    --wiring_;
}

void World::OnAdded(Component& component) {
    component.serial_ = nextSerial_++;
    added_.emplace_back(component);
}

void World::Refresh(Component& component) {
    const Object& object = component.object();
    if (!component.awake_) {
        // It stays asleep until its object becomes active and Refresh reaches it again.
        if (!object.active_) return;
        if (wiring_ > 0) {
            added_.emplace_back(component);
            return;
        }
        // Set before the call, so that a Refresh set off by Awake itself does not wake it twice.
        component.awake_ = true;
        Guarded(&object, [&] { component.Awake(); });
    }
    // Worked out after Awake, which may have changed these flags.
    const bool live = component.enabled_ && object.active_;
    if (live == component.live_) return;
    component.live_ = live;
    // The listed_ flag keeps a component that goes off and on again within a frame from being
    // queued twice.
    if (live && !std::exchange(component.listed_, true)) arrivals_.push_back(&component);
    if (live && !component.shown_ && (component.AsLayered() || component.AsCamera())) {
        component.shown_ = true;
        (component.AsLayered() ? parts_ : cameras_).push_back(&component);
    }
    Guarded(&object, [&] { live ? component.OnEnable() : component.OnDisable(); });
}

void World::Refresh(Object& object) {
    // All the flags change before any callback runs, so that each callback sees the whole tree as it will be.
    std::vector<Component*> affected;
    Propagate(object, affected);
    for (Component* component : affected) Refresh(*component);
}

void World::Propagate(Object& object, std::vector<Component*>& affected) {
    const bool active = object.activeSelf_ && (!object.parent_ || object.parent_->active_);
    // Children depend on this flag alone, so if it has not changed nothing below can have either.
    // An object switched on under an inactive parent stops here.
    if (active == object.active_) return;
    object.active_ = active;
    for (const auto& component : object.components_) {
        if (!active) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : object.children_) Propagate(*child, affected);
}

void World::Gather(Object& object, std::vector<Component*>& components) {
    for (const auto& component : object.components_) components.push_back(component.get());
    for (const auto& child : object.children_) Gather(*child, components);
}

void World::WakeAdded() {
    // Waking may add more components, so batches are taken until none is left. Those destroyed in
    // the meantime read empty and are skipped.
    while (!added_.empty())
        for (const Ref<Component>& component : std::exchange(added_, {}))
            if (component) Refresh(*component);
}

void World::StartNew() {
    // Start may create further objects, so waking and listing repeat until nothing new arrives.
    for (WakeAdded(); !arrivals_.empty(); WakeAdded()) ListArrivals();
}

void World::ListArrivals() {
    const auto updatesBefore = [](const Component* a, const Component* b) {
        // Update order decides first, then age: order 1 with serial 9 comes before order 2 with
        // serial 4.
        return std::pair(a->UpdateOrder(), a->serial_) < std::pair(b->UpdateOrder(), b->serial_);
    };
    std::vector<Component*> arrivals = std::exchange(arrivals_, {});
    std::ranges::sort(arrivals, updatesBefore);
    for (Component* component : arrivals) {
        // One that went off before being listed gives up its flag, so it can arrive again when it
        // comes back on.
        component->listed_ = component->live_;
        if (!component->live_) continue;
        listed_.insert(std::ranges::upper_bound(listed_, component, updatesBefore), component);
        if (!std::exchange(component->started_, true)) Guarded(&component->object(), [&] { component->Start(); });
    }
}

void World::RunPhase(void (Component::*phase)()) {
    StartNew();
    // What a callback creates goes to arrivals_ and not into this list, so the loop stays valid.
    // Being live is checked at each turn because an earlier callback may have switched a component
    // off.
    for (Component* component : listed_)
        if (component->live_) Guarded(component->object_, [&] { (component->*phase)(); });
}

void World::ForEachLive(const std::function<void(Component&)>& visit) {
    StartNew();
    for (Component* component : listed_)
        if (component->live_) Guarded(component->object_, [&] { visit(*component); });
}

void World::DestroyDoomed() {
    // Holds the destroyed objects until the function returns, because the sweeps below still read
    // flags of their components.
    Objects dead;
    while (!doomed_.empty()) {
        // OnDestroy may doom more objects; they form the next batch.
        for (const Ref<Object>& doomed : std::exchange(doomed_, {})) {
            Object* object = doomed.Get();
            // Empty when the object was doomed twice or has already gone with an ancestor.
            if (!object) continue;
            object->SetActive(false);
            std::vector<Component*> components;
            Gather(*object, components);
            for (Component* component : components)
                if (component->awake_) Guarded(object, [&] { component->OnDestroy(); });
            // Comes after the OnDestroy calls, which can therefore still follow references to the
            // object.
            Expire(*object);

            Objects& siblings = ChildrenOf(object->parent_);
            const auto place = std::ranges::find(siblings, object, &std::unique_ptr<Object>::get);
            dead.push_back(std::move(*place));
            siblings.erase(place);
        }
    }
    // Sets the flag and answers whether to remove in one go, so flag and list cannot disagree.
    const auto unlist = [](Component* component) { return !(component->listed_ = component->live_); };
    std::erase_if(listed_, unlist);
    std::erase_if(arrivals_, unlist);
    // Only the dead must leave these two; those that have merely ceased to be live stay, and are passed over.
    if (dead.empty()) return;
    // A component that is merely off leaves too, and its cleared flag lets Refresh add it again
    // once it is live.
    const auto unshow = [](Component* component) { return !(component->shown_ = component->live_); };
    std::erase_if(parts_, unshow);
    std::erase_if(cameras_, unshow);
}

void World::Expire(Object& object) {
    object.Expire();
    for (const auto& component : object.components_) {
        component->live_ = false;
        component->Expire();
    }
    for (const auto& child : object.children_) Expire(*child);
}

void World::DestroyAll(bool keptOnesToo) {
    for (const auto& root : roots_)
        if (keptOnesToo || !root->kept_) Doom(*root);
    DestroyDoomed();
}

void World::RequestScene(std::string_view name) {
    if (scenes_.contains(name))
        requestedScene_ = name;
    else
        Log::Error("there is no scene named \"{}\"", name);
}

void World::LoadRequestedScene(const std::function<void()>& between) {
    if (!requestedScene_) return;
    DestroyAll(false);
    between();
    // Cleared only now, so IsSceneRequested stays true while the old scene goes and a request made
    // then still counts. One made during the build below waits for the next call.
    sceneName_ = *std::exchange(requestedScene_, std::nullopt);
    Log::Debug("Loading the scene {}", sceneName_);
    Wire(nullptr, scenes_.at(sceneName_));
    StartNew();
}

}  // namespace dunkora
