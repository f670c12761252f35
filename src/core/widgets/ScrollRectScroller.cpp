/*
 * Sets a scroll view's position at once during the first half second, and later eases it there
 * frame by frame in Update.
 */
#include "core/widgets/ScrollRectScroller.h"

#include "platform/animation/Ease.h"
#include "platform/scene/Time.h"
#include "platform/ui/ScrollView.h"

namespace dunkora {
namespace {

constexpr float kJumpUntilSeconds = 0.5f;

}  // namespace

void ScrollRectScroller::SetPos(float posX, float posY) {
    if (timeAlive_ <= kJumpUntilSeconds)
        scrollRect->SetNormalizedPosition({posX, posY});
    else
        glide_ = Glide{scrollRect->NormalizedPosition(), {posX, posY}};
}

void ScrollRectScroller::SetHorizontalPos(float pos) {
    // Keeps the vertical target of a running glide; its present height would stop that movement
    // halfway.
    SetPos(pos, glide_ ? glide_->to.y : scrollRect->NormalizedPosition().y);
}

void ScrollRectScroller::Update() {
    timeAlive_ += Time::Delta();
    if (!glide_) return;
    glide_->time += Time::Delta();
    // A `scrollTime` of zero gives 1 at once, without dividing by it.
    const float progress = glide_->time < scrollTime ? glide_->time / scrollTime : 1;
    scrollRect->SetNormalizedPosition(glm::mix(glide_->from, glide_->to, Eased(Ease::InOutQuad, progress)));
    if (progress >= 1) glide_.reset();
}

}  // namespace dunkora
