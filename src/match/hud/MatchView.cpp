#include "match/hud/MatchView.h"

#include "core/model/TwUtils.h"
#include "match/court/Court.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

namespace dunkora {
namespace {

// A turned half is much taller than the court needs. The spare room goes to the controls, as far as there is floor.
constexpr float kTurnedScoreboardTop = 8.4f;
constexpr float kRoomAboveScoreboard = 0.5f;
constexpr float kLowestFloor = -12.5f;
constexpr float kSuperWideScoreboardLift = 205 * MatchView::kCanvasUnit;
/// World units across a turned half, at the least: on a squarish screen the court shrinks, so that the controls at the
/// near edge stay clear of the floor.
constexpr float kNarrowestTurnedView = 17;

float TopOfView(const Camera& camera) {
    return camera.object().Position().y + camera.orthographicSize;
}

float FootOfView(const Camera& camera) {
    return camera.object().Position().y - camera.orthographicSize;
}

}  // namespace

void MatchView::OnScreenResized() {
    const float top = seating == Seating::Alone        ? TopOfView(*fullCamera)
                      : seating == Seating::SideBySide ? FitSideBySide()
                                                       : FitFaceToFace();
    scoreboardHook->SetPosition({0, top});
    if (footHook) footHook->SetPosition({0, FootOfView(*fullCamera)});
}

float MatchView::FitSideBySide() {
    const float halfHeight = std::max(kHalfHeight, court::kCameraWidth / 2 / Screen::Aspect());
    const Vec2 quarterWidth{halfHeight * Screen::Aspect() / 2, 0};
    const Vec2 centre = fullCamera->object().Position();
    for (const int player : {0, 1}) {
        halfCameras[player]->orthographicSize = halfHeight;
        halfCameras[player]->object().SetPosition(player == 0 ? centre - quarterWidth : centre + quarterWidth);
    }
    return TopOfView(*halfCameras[0]);
}

float MatchView::FitFaceToFace() {
    const float top = kTurnedScoreboardTop + (TwUtils::IsSuperWideScreenDevice() ? kSuperWideScoreboardLift : 0);
    const float fitted = court::kCameraWidth * Screen::Aspect() / 2;
    const float viewHeight = std::max(fitted, kNarrowestTurnedView);
    const float bottom = std::max(top + kRoomAboveScoreboard - viewHeight, kLowestFloor);
    for (const int player : {0, 1}) {
        halfCameras[player]->orthographicSize = court::kCameraWidth / 2 * viewHeight / fitted;
        halfCameras[player]->object().SetPosition({0, bottom + viewHeight / 2});
        halfCameras[player]->object().SetRotation(-SeatAngle(player));
    }
    return top;
}

void TurnedSeat::OnScreenResized() {
    const Vec2 canvas = Canvas::Size();
    object().Sized({canvas.y, canvas.x / 2}).At({canvas.x / (player_ == 0 ? -4 : 4), 0});
    object().SetLocalRotation(MatchView::SeatAngle(player_));
}

}  // namespace dunkora
