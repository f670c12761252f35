#pragma once

#include "platform/scene/Object.h"

namespace dunkora {

/// For the `Awake` of a component that exists once a launch. The first becomes `T::instance` and survives scene loads;
/// a later copy removes itself. Returns whether this is the one that stays.
template <class T>
bool BecomeSingleton(T& component) {
    if (T::instance && T::instance.Get() != &component) {
        component.SetEnabled(false);
        component.object().Destroy();
        return false;
    }
    T::instance = component;
    component.object().KeepAcrossScenes();
    return true;
}

}  // namespace dunkora
