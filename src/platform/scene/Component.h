#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace dunkora {

class Camera;
class Collider;
class Layered;
class Object;

/// A behaviour attached to an object. It is live while it is enabled and its object is active, and only then is it
/// called. Scene code sets its public fields; nothing runs until the scene is wired completely.
class Component : public Referable {
public:
    virtual ~Component() = default;

    /// Not yet there in a constructor.
    Object& object() const { return *object_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsLive() const { return live_; }
    /// Itself if it has a place in the drawing order, for one who looks through every component and would not cast.
    virtual const Layered* AsLayered() const { return nullptr; }
    /// Itself if it is a camera, likewise.
    virtual const Camera* AsCamera() const { return nullptr; }

    /// Runs `routine` up to its first wait. It ends with this component, or when the object is deactivated; on an
    /// inactive object it does not run at all.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls `action` after `delay` seconds of game time, by the same rules.
    RoutineHandle Invoke(double delay, std::function<void()> action);
    RoutineHandle InvokeRepeating(double delay, double period, std::function<void()> action);
    void StopRoutines();

protected:
    Component() = default;

    /// Answers `Object::SendMessage(name)`. Register in the constructor or in `Awake`.
    void Listen(std::string name, std::function<void()> handler);
    void Listen(std::string name, std::function<void(int)> handler);

    /// Once, when the object first becomes active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update, and before the object is first drawn.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// For animators: after routines and tweens.
    virtual void Animate() {}
    /// After animators: the place to follow something that moves.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that has been awake.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnScreenResized() {}

    /// Sent after the physics step to the components on the objects of both colliders.
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// For a component that sizes its object to its content; a layout asks before it places the object.
    virtual void FitSize() {}
    /// Lower goes first in every phase; equals go in the order they were added.
    virtual int UpdateOrder() const { return 0; }

private:
    friend class Engine;
    friend class Object;
    friend class PhysicsWorld;
    friend class Scheduler;
    friend class World;

    struct Listener {
        std::string name;
        std::function<void(int)> handler;
    };

    Object* object_ = nullptr;
    std::vector<Listener> listeners_;
    /// Routines started before this number last changed are over.
    unsigned routineEpoch_ = 0;
    unsigned long serial_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
    bool listed_ = false;
    /// Whether the world lists it among the parts in the drawing order or the cameras.
    bool shown_ = false;
};

/// An action that calls `method` on `target` for as long as the target exists.
template <class T, class Method, class... Args>
std::function<void()> Bind(T& target, Method method, Args... args) {
    return [ref = Ref<T>(target), method, args...] {
        if (ref) std::invoke(method, *ref, args...);
    };
}

}  // namespace dunkora
