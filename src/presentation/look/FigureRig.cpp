/*
 * Solves each limb as a chain of two bones: Reach finds the joint in the rig's space, works out
 * the middle joint, and lays both bones and the end along the result. Since all of it happens in
 * the rig's own space, the mirroring done by SetFlip needs no case of its own.
 */
#include "presentation/look/FigureRig.h"

#include "platform/scene/Object.h"

namespace dunkora {
namespace {

/// A limb folds no tighter than this share of its length.
constexpr float kTightestFold = 0.12f;

// An unturned bone points down, so a direction of (0, -1) gives 0 degrees and (1, 0) gives 90. The
// y scale makes the picture span exactly the gap between the two points.
void LayBone(Object& bone, Vec2 from, Vec2 to, float drawnLength) {
    const Vec2 along = to - from;
    bone.SetLocalPosition(from);
    bone.SetLocalRotation(Degrees(std::atan2(along.x, -along.y)));
    bone.SetLocalScale({1, glm::length(along) / drawnLength});
}

}  // namespace

FigureRig::FigureRig() {
    Listen("SetFlip", [this](int flipped) { SetFlip(flipped != 0); });
}

void FigureRig::SetFlip(bool flipped) {
    object().SetLocalScale({flipped ? -1 : 1, 1});
}

void FigureRig::LateUpdate() {
    for (const Limb& limb : limbs) Reach(limb);
}

void FigureRig::Reach(const Limb& limb) const {
    const Vec2 start = InRigSpace(*limb.joint);
    const Vec2 wanted = limb.target->LocalPosition() - start;
    // A target right on the joint has no direction to normalize, so the limb points down.
    const Vec2 direction = glm::length(wanted) > 0 ? glm::normalize(wanted) : Vec2(0, -1);
    const float length = limb.upperLength + limb.lowerLength;
    // Two bones of length 1 with a stretch of 1.1 keep the distance between 0.24 and 2.2. The
    // lower bound also keeps the division by distance below away from zero.
    const float distance = std::clamp(glm::length(wanted), length * kTightestFold, length * limb.stretch);

    // The middle joint is where the circles about the two ends meet.
    const float pull = std::max(1.f, distance / length);
    // Pulled to 2.2, those two bones grow to 1.1 each and lie in a straight line.
    const float upper = limb.upperLength * pull;
    const float lower = limb.lowerLength * pull;
    // Bones of 3 and 4 at a distance of 5 give (25 + 9 - 16) / 10 = 1.8 along, and 2.4 aside.
    const float along = (distance * distance + upper * upper - lower * lower) / (2 * distance);
    const float aside =
        std::sqrt(std::max(0.f, upper * upper - along * along)) * limb.bend * limb.target->LocalScale().x;
    // A hanging limb points along (0, -1), whose perpendicular here is (1, 0), so a positive aside
    // puts the middle joint toward +x.
    const Vec2 middle = start + direction * along + Vec2(-direction.y, direction.x) * aside;
    const Vec2 end = start + direction * distance;

    LayBone(*limb.upper, start, middle, limb.upperLength);
    LayBone(*limb.lower, middle, end, limb.lowerLength);
    limb.end->SetLocalPosition(end);
    limb.end->SetLocalRotation(limb.target->LocalRotation());
}

// Climbs the parents and applies each one's transform, stopping short of the rig's own. The object
// has to lie below the rig, since reaching the rig is what ends the climb.
Vec2 FigureRig::InRigSpace(const Object& descendant) const {
    Vec2 point{};
    for (const Object* each = &descendant; each != &object(); each = each->Parent())
        point = Affine::From(each->LocalPosition(), each->LocalRotation(), each->LocalScale())(point);
    return point;
}

}  // namespace dunkora
