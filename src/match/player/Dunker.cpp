/*
 * Passes contact with the tagged dunk trigger on to the shooter's DunkTriggered and ignores every
 * other collider.
 */
#include "match/player/Dunker.h"

#include "match/court/Court.h"
#include "match/player/Shooter.h"
#include "platform/physics/Collider.h"

namespace dunkora {

Dunker::Dunker(Shooter& shooter) : shooter_(shooter) {}

void Dunker::OnTriggerEnter(Collider& other) {
    if (other.HasTag(court::tags::kDunkTrigger)) shooter_->DunkTriggered();
}

}  // namespace dunkora
