/*
 * Keeps the tree of objects and hands changes of life and activity to the world. An object owns
 * its children and components, and its place among its siblings is its place in the drawing order.
 * A change of parent or of the active flag is stored first, and then the world refreshes the
 * object from it.
 */
#include "platform/scene/Object.h"

#include "platform/Log.h"
#include "platform/scene/Services.h"
#include "platform/scene/World.h"

namespace dunkora {

Object::Object(std::string objectName, Object* parent)
    : name(std::move(objectName)), parent_(parent), active_(!parent || parent->active_) {}

Object::~Object() = default;

Object& Object::AddChild(std::string childName) {
    return PerLaunch<World>().Create(std::move(childName), this);
}

Object* Object::FindChild(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child->name == childName) return child.get();
        if (Object* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

void Object::SetParent(Object* parent) {
    // The walk starts at the new parent itself, so it also catches an object put directly into
    // itself, before anything has moved.
    for (const Object* above = parent; above; above = above->parent_)
        if (above == this) throw EngineError("an object cannot be put inside itself");
    World& world = PerLaunch<World>();
    World::Objects& siblings = world.ChildrenOf(parent_);
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    // Ownership is taken out first, since erasing a slot that still held the object would destroy
    // it.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    world.ChildrenOf(parent).push_back(std::move(self));
    parent_ = parent;
    world.Refresh(*this);
}

void Object::MoveToFront() {
    // Leaving and rejoining the same parent puts the object last, so it is drawn over its
    // siblings.
    SetParent(parent_);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    PerLaunch<World>().OnAdded(*component);
    return *components_.emplace_back(std::move(component));
}

void Object::SetActive(bool active) {
    activeSelf_ = active;
    PerLaunch<World>().Refresh(*this);
}

void Object::Destroy() {
    PerLaunch<World>().Doom(*this);
}

void Object::DestroyChildren() {
    for (std::size_t i = 0, count = children_.size(); i < count; ++i) {
        children_[i]->SetActive(false);
        children_[i]->Destroy();
    }
}

void Object::SendMessage(std::string_view message, int argument) {
    if (!active_) return;
    // The handlers are copied before the first one runs, so one that adds components or listeners
    // does not upset the loops. Disabled components answer too.
    std::vector<std::function<void(int)>> handlers;
    for (const auto& component : components_)
        for (const Component::Listener& listener : component->listeners_)
            if (listener.name == message) handlers.push_back(listener.handler);
    if (handlers.empty()) Log::Debug("Nothing on {} answers the message {}", name, message);
    for (const auto& handler : handlers) handler(argument);
}

void Object::FitSize() {
    for (const auto& component : components_)
        if (component->enabled_) component->FitSize();
}

}  // namespace dunkora
