#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

namespace dunkora {

/// Points of a rectangle, as fractions from its bottom left.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

enum class Edge { Left, Top, Right, Bottom };

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float by) { return {by, by, by, by}; }
    static constexpr Insets Sides(float horizontal, float vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }
};

/// Where an object is: the transform from its own space to the world's (or its canvas's), and its own rectangle.
struct Placement {
    Affine transform;
    Bounds rect;
};

/// A node of the scene: a transform, a rectangle, children and components.
///
/// The rectangle matters only to UI and is empty by default. It hangs from anchors in the parent's rectangle; the local
/// position is the offset from there, so effects and tweens move UI and world objects alike. On a canvas the "world"
/// is the canvas, with its origin in the middle of the screen.
class Object final : public Referable {
public:
    ~Object();

    std::string name;
    std::string tag;
    Layer layer;
    /// Multiplies the opacity of everything drawn on this object and below it.
    float alpha = 1;

    // The tree. Children are drawn in order, after their parent.

    Object& AddChild(std::string childName = {});
    Object* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    /// The first descendant of that name, active or not.
    Object* FindChild(std::string_view childName) const;
    /// Keeps the local transform. Null makes it a root.
    void SetParent(Object* parent);
    void MoveToFront();

    /// A component added to an active object wakes once the code that is adding it has returned to the engine.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }

    /// On this object or the nearest ancestor.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent_ ? match : parent_->GetInParents<T>();
    }

    /// On this object or the first descendant, active or not.
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (auto child = children_.begin(); !match && child != children_.end(); ++child)
            match = (*child)->template GetInChildren<T>();
        return match;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Life.

    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    /// Active itself, under active ancestors.
    bool IsActive() const { return active_; }
    /// Destroys the object and all below it at the end of the frame.
    void Destroy();
    /// Deactivates the children now and destroys them at the end of the frame.
    void DestroyChildren();
    /// Lets a root object survive scene loads.
    void KeepAcrossScenes() { kept_ = true; }
    /// Calls the handlers that this object's components have registered under `message`, if the object is active.
    void SendMessage(std::string_view message, int argument = 0);

    // The transform. Angles are degrees, anticlockwise.

    Vec2 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec2 position);
    Vec2 Position() const { return Place().transform.origin; }
    void SetPosition(Vec2 position);
    /// Where it appears this frame: between two physics steps, if it is or hangs on a body. Follow this, not
    /// `Position`.
    Vec2 DrawnPosition() const { return Place(Pose::Drawn).transform.origin; }
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees);
    float Rotation() const;
    void SetRotation(float degrees);
    float DrawnRotation() const;
    Vec2 LocalScale() const { return scale_; }
    void SetLocalScale(Vec2 scale) { scale_ = scale; }
    void SetLocalScale(float scale) { scale_ = Vec2(scale); }

    enum class Pose { Exact, Drawn };
    Placement Place(Pose pose = Pose::Exact) const;
    Placement PlaceWithin(const Placement& parent, Pose pose) const;

    // The rectangle. These return the object, so that a placement reads as one phrase.

    /// In the object's own space, where the pivot is the origin.
    Bounds Rect() const;
    Vec2 Size() const { return Rect().Size(); }
    Object& At(Vec2 localPosition);
    Object& Scaled(float scale);
    Object& Sized(Vec2 size);
    /// Sets one side and leaves the other as it is, stretched or not.
    Object& WithWidth(float width);
    Object& WithHeight(float height);
    /// Pins the object's `anchor` point to the parent's, `offset` away.
    Object& Anchored(Vec2 anchor, Vec2 offset = {});
    /// The point of the rectangle that sits at the position, and about which it turns and scales.
    Object& Pivoted(Vec2 pivot);
    /// Fills the parent.
    Object& Stretched(Insets insets = {});
    /// Fills the part of the parent between two anchors.
    Object& Spanning(Vec2 from, Vec2 to, Insets insets = {});
    /// A strip along one edge of the parent.
    Object& Docked(Edge edge, float thickness, Insets insets = {});
    /// For layouts: puts the rectangle's middle at `centre`, measured from the parent's top left. A stretched side
    /// stays put.
    void PlaceCentre(Vec2 centre);
    /// Lets the components that size this object to its content do so now.
    void FitSize();

private:
    friend class PhysicsWorld;
    friend class World;

    Object(std::string objectName, Object* parent);
    Component& Attach(std::unique_ptr<Component> component);
    Bounds RectWithin(const Bounds& parent) const;
    Vec2 AnchorPoint(const Bounds& parent) const;

    Object* parent_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec2 position_{};
    float rotation_ = 0;
    Vec2 scale_{1, 1};
    /// From the last physics step's pose back to the one drawn.
    Vec2 drawnOffset_{};
    float drawnTurn_ = 0;

    Vec2 anchorMin_ = Anchor::Centre;
    Vec2 anchorMax_ = Anchor::Centre;
    Vec2 pivot_ = Anchor::Centre;
    /// Added to the size that the anchors span.
    Vec2 extraSize_{};

    bool activeSelf_ = true;
    bool active_;
    bool kept_ = false;
};

}  // namespace dunkora
