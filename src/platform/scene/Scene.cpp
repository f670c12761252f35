/*
 * Hands game code's calls on to this launch's one World and searches its object tree. Finding by
 * name, finding by tag and visiting all run on the same walk, which passes over an inactive object
 * together with everything below it. The walk goes on until its visitor answers true.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Services.h"
#include "platform/scene/World.h"

namespace dunkora {
namespace {

/// Depth first, until `visit` answers true.
template <class Visit>
Object* SearchActive(const World::Objects& objects, const Visit& visit) {
    // Goes by index because a visit may create objects and so lengthen this list. The newcomers
    // are visited too, and references to objects survive the growth since the list holds them by
    // pointer.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Object& object = *objects[i];
        if (!object.IsActive()) continue;
        if (visit(object)) return &object;
        if (Object* found = SearchActive(object.Children(), visit)) return found;
    }
    return nullptr;
}

}  // namespace

void Scene::Register(std::string name, std::function<void()> build) {
    PerLaunch<World>().Register(std::move(name), std::move(build));
}

void Scene::Load(std::string_view name) {
    PerLaunch<World>().RequestScene(name);
}

bool Scene::IsLoading() {
    return PerLaunch<World>().IsSceneRequested();
}

const std::string& Scene::Name() {
    return PerLaunch<World>().SceneName();
}

Object& Scene::Create(std::string name) {
    return PerLaunch<World>().Create(std::move(name), nullptr);
}

Object& Scene::Instantiate(const Template& build, Vec2 localPosition, Object* parent) {
    return PerLaunch<World>().Instantiate(build, localPosition, parent);
}

Object* Scene::Find(std::string_view name) {
    return SearchActive(PerLaunch<World>().Roots(), [&](const Object& object) { return object.name == name; });
}

std::vector<Object*> Scene::FindTagged(std::string_view tag) {
    std::vector<Object*> found;
    ForEachActive([&](Object& object) {
        if (object.tag == tag) found.push_back(&object);
    });
    return found;
}

void Scene::ForEachActive(const std::function<void(Object&)>& visit) {
    // Answering false each time keeps the walk going through the whole active tree.
    SearchActive(PerLaunch<World>().Roots(), [&](Object& object) {
        visit(object);
        return false;
    });
}

}  // namespace dunkora
