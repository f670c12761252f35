#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <typeinfo>

namespace dunkora {

/// Something outside the scene that is handed in at start-up: the preferences, the back-end, the mixer.
class Service {
public:
    virtual ~Service() = default;

    /// Early in a frame: deliver answers here.
    virtual void BeginFrame() {}
    /// After the frame's game code: commit here.
    virtual void EndFrame() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
};

/// Owns everything that lasts exactly one launch, and lets it go in the reverse order of its arrival.
class Services {
public:
    /// Makes `service` what `Use<T>()` answers from now on. Name `T` when it is an interface.
    template <class T>
    static T& Provide(std::unique_ptr<T> service) {
        T* held = slot<T> = service.release();
        Service* hooks = nullptr;
        if constexpr (std::derived_from<T, Service>) hooks = held;
        Adopt(hooks, [held] {
            delete held;
            slot<T> = nullptr;
        });
        return *held;
    }

    template <class T>
    static T* Find() {
        return slot<T>;
    }

    static void ForEach(const std::function<void(Service&)>& visit);
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    /// Lets everything go when it is destroyed. The engine holds it.
    struct Lifetime {
        Lifetime() = default;
        Lifetime(const Lifetime&) = delete;
        ~Lifetime();
    };

private:
    static void Adopt(Service* hooks, std::function<void()> release);

    template <class T>
    static inline T* slot = nullptr;
};

/// The service provided for `T` at start-up.
template <class T>
T& Use() {
    T* service = Services::Find<T>();
    if (!service) Services::ThrowMissing(typeid(T));
    return *service;
}

/// This launch's one `T`, made on first use. It takes the place of mutable statics, so a second launch starts afresh.
template <class T>
T& PerLaunch() {
    T* state = Services::Find<T>();
    return state ? *state : Services::Provide(std::make_unique<T>());
}

}  // namespace dunkora
