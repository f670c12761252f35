#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Object.h"

namespace dunkora {

/// Fills a new, empty object with its components and children.
using Template = std::function<void(Object&)>;

/// The running scene: making and finding objects, and loading the next scene.
class Scene {
public:
    /// `build` makes the scene's objects with `Create`; they wake when it returns.
    static void Register(std::string name, std::function<void()> build);
    /// Replaces the scene at the end of this frame. The last request of a frame wins.
    static void Load(std::string_view name);
    static bool IsLoading();
    static const std::string& Name();

    /// A new root object.
    static Object& Create(std::string name);
    /// A new object, wired by `build` and awake by the time it is returned (unless a scene is still being wired).
    static Object& Instantiate(const Template& build, Vec2 localPosition = {}, Object* parent = nullptr);

    /// These see active objects only.
    static Object* Find(std::string_view name);
    static std::vector<Object*> FindTagged(std::string_view tag);
    static void ForEachActive(const std::function<void(Object&)>& visit);

    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        ForEachActive([&](Object& object) {
            if (T* match = object.Get<T>()) found.push_back(match);
        });
        return found;
    }

    template <class T>
    static T* FindFirst() {
        const auto found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// The component on the active object of that name.
    template <class T>
    static T* Find(std::string_view name) {
        const Object* object = Find(name);
        return object ? object->Get<T>() : nullptr;
    }
};

}  // namespace dunkora
