#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace dunkora {

/// Bends a figure's arms and legs so that hands and feet reach the targets its animator moves, and mirrors the figure
/// on the message "SetFlip". Posing by targets keeps feet planted and hands on the ball while one clip fades to
/// another.
class FigureRig : public Component {
public:
    /// Two bones and a hand or foot. All but `joint` are children of the rig, and the bones are drawn hanging down.
    struct Limb {
        /// The shoulder or hip.
        Ref<Object> joint;
        /// Gives the end its place and its angle. Its x scale, from 1 to -1, swings the elbow or knee to the other
        /// side.
        Ref<Object> target;
        Ref<Object> upper, lower, end;
        float upperLength = 0;
        float lowerLength = 0;
        /// 1 when the middle joint of the hanging limb points forward, like a knee; -1 for an elbow.
        float bend = 1;
        /// How far past its length the limb may be pulled, as a factor.
        float stretch = 1;
    };

    FigureRig();

    std::vector<Limb> limbs;

    /// True faces the figure toward -x.
    void SetFlip(bool flipped);

private:
    void LateUpdate() override;
    void Reach(const Limb& limb) const;
    Vec2 InRigSpace(const Object& descendant) const;
};

}  // namespace dunkora
