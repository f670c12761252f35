#pragma once

#include <exception>
#include <functional>
#include <map>
#include <optional>

#include "platform/scene/Scene.h"

namespace dunkora {

void ReportFailure(const Object* where, const std::exception& failure);

/// Runs game code so that an exception in it is logged and costs nothing but that one call. False if it threw.
template <class Action>
bool Guarded(const Object* where, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(where, failure);
        return false;
    }
}

/// Owns the objects and drives their components' life cycle. Game code sees it as `Scene` and `Object`.
class World {
public:
    using Objects = std::vector<std::unique_ptr<Object>>;

    const Objects& Roots() const { return roots_; }
    Object& Create(std::string name, Object* parent);
    Object& Instantiate(const Template& build, Vec2 localPosition, Object* parent);
    /// The list that owns the children of `parent`, or the roots.
    Objects& ChildrenOf(Object* parent) { return parent ? parent->children_ : roots_; }

    void OnAdded(Component& component);
    /// Brings a component, or everything on and below an object, in line with its flags.
    void Refresh(Component& component);
    void Refresh(Object& object);
    void Doom(Object& object) { doomed_.emplace_back(object); }

    /// Wakes and starts whatever is new.
    void StartNew();
    void RunPhase(void (Component::*phase)());
    void ForEachLive(const std::function<void(Component&)>& visit);
    /// Shows every live part that has a place in the drawing order to `look`, in the order they became live, starting
    /// and running nothing: far fewer than all the live components.
    template <class Look>
    void LookAtLiveParts(Look&& look) const {
        for (const Component* component : parts_)
            if (component->live_) look(*component->AsLayered());
    }
    /// The same for the cameras.
    template <class Look>
    void LookAtLiveCameras(Look&& look) const {
        for (const Component* component : cameras_)
            if (component->live_) look(*component->AsCamera());
    }
    void DestroyDoomed();
    void DestroyAll(bool keptOnesToo);

    void Register(std::string name, std::function<void()> build) { scenes_[std::move(name)] = std::move(build); }
    void RequestScene(std::string_view name);
    bool IsSceneRequested() const { return requestedScene_.has_value(); }
    /// `between` runs after the old scene is gone and before the new one is built.
    void LoadRequestedScene(const std::function<void()>& between);
    const std::string& SceneName() const { return sceneName_; }

private:
    void Wire(const Object* where, const std::function<void()>& build);
    void WakeAdded();
    void ListArrivals();
    static void Propagate(Object& object, std::vector<Component*>& affected);
    static void Gather(Object& object, std::vector<Component*>& components);
    static void Expire(Object& object);

    Objects roots_;
    std::vector<Ref<Component>> added_;
    /// Every component that is live, in update order, and some that have just ceased to be.
    std::vector<Component*> listed_;
    std::vector<Component*> arrivals_;
    /// Every live part in the drawing order and every live camera, and some that have ceased to be.
    std::vector<Component*> parts_;
    std::vector<Component*> cameras_;
    std::vector<Ref<Object>> doomed_;
    unsigned long nextSerial_ = 1;
    /// Above 0 while a scene or a template is being built; nothing wakes then.
    int wiring_ = 0;

    std::map<std::string, std::function<void()>, std::less<>> scenes_;
    std::optional<std::string> requestedScene_;
    std::string sceneName_;
};

}  // namespace dunkora
