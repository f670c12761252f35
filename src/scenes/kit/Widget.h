#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/scene/Object.h"

namespace dunkora::kit {

using Action = std::function<void()>;

// A label or a layout follows its content until it is given a size. These stop that, in one direction each.
Object& HoldWidth(Object& object);
Object& HoldHeight(Object& object);

/// What a builder returns: the new object together with its main component. Keep it by value, and only while the scene
/// is being wired. It is placed as an `Object` is, serves as a parent, and is assigned to a `Ref` of either:
///
///     screen.level = kit::Label(panel, "7").Anchored(Anchor::Top, {0, -kit::kGap});
template <class Self, class Part>
class Handle {
public:
    Handle(Object& root, Part& part) : root_(&root), part_(&part) {}

    Object& object() const { return *root_; }
    Part& operator*() const { return *part_; }
    Part* operator->() const { return part_; }
    operator Object&() const { return *root_; }
    operator Ref<Object>() const { return root_; }
    template <class Base>
    requires std::derived_from<Part, Base>
    operator Ref<Base>() const { return static_cast<Base*>(part_); }

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return root_->Add<T>(std::forward<Args>(args)...);
    }

    Self Named(std::string name) const {
        root_->name = std::move(name);
        return self();
    }
    Self Hidden() const {
        root_->SetActive(false);
        return self();
    }

    Self At(Vec2 position) const { return Moved(root_->At(position)); }
    Self Scaled(float scale) const { return Moved(root_->Scaled(scale)); }
    Self Anchored(Vec2 anchor, Vec2 offset = {}) const { return Moved(root_->Anchored(anchor, offset)); }
    Self Pivoted(Vec2 pivot) const { return Moved(root_->Pivoted(pivot)); }
    /// Puts the widget's middle on the parent's `anchor` point, `offset` away.
    Self CentredOn(Vec2 anchor, Vec2 offset = {}) const {
        return Moved(root_->Anchored(anchor).Pivoted(Anchor::Centre).At(offset));
    }
    Self WithHeight(float height) const { return Moved(HoldHeight(root_->WithHeight(height))); }
    Self WithWidth(float width) const { return Moved(HoldWidth(root_->WithWidth(width))); }
    Self Sized(Vec2 size) const { return Resized(root_->Sized(size)); }
    Self Stretched(Insets insets = {}) const { return Resized(root_->Stretched(insets)); }
    Self Spanning(Vec2 from, Vec2 to, Insets insets = {}) const { return Resized(root_->Spanning(from, to, insets)); }
    Self Docked(Edge edge, float thickness, Insets insets = {}) const {
        return Resized(root_->Docked(edge, thickness, insets));
    }

protected:
    const Self& self() const { return static_cast<const Self&>(*this); }

private:
    Self Moved(Object&) const { return self(); }
    Self Resized(Object& root) const { return Moved(HoldWidth(HoldHeight(root))); }

    Object* root_;
    Part* part_;
};

/// The handle of a widget that has no other parts to offer.
template <class Part>
struct Widget : Handle<Widget<Part>, Part> {
    using Handle<Widget, Part>::Handle;
};

}  // namespace dunkora::kit
