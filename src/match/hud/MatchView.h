#pragma once

#include <array>

#include "platform/scene/Object.h"

namespace dunkora {

class Camera;

/// How the people playing look at the screen.
enum class Seating {
    Alone,
    /// Two people at one keyboard: the halves stand upright, and join into one picture of the court.
    SideBySide,
    /// Two people with a touch screen between them: each half shows the whole court, turned to its end of the device.
    FaceToFace,
};

/// Fits the two half-screen cameras to the screen, and keeps the scoreboard, which hangs in the world so that every
/// camera sees it, at the top of the view, and the replay's caption at its foot.
class MatchView final : public Component {
public:
    /// Half the height of the view on a 16:9 screen; no upright view shows less.
    static constexpr float kHalfHeight = 6.3f;
    /// The interface that stands in the world is laid out in canvas units, each this long.
    static constexpr float kCanvasUnit = 0.0175f;

    Seating seating = Seating::Alone;
    Ref<Camera> fullCamera;
    std::array<Ref<Camera>, 2> halfCameras;
    Ref<Object> scoreboardHook;
    /// Held at the middle of the full view's lower edge, which a wider screen raises. May be empty.
    Ref<Object> footHook;

    /// The angle by which a person's part of the screen is turned.
    static float SeatAngle(int player) { return player == 0 ? -90 : 90; }

private:
    void Start() override { OnScreenResized(); }
    void OnScreenResized() override;
    // These return the height at which the scoreboard hangs.
    float FitSideBySide();
    float FitFaceToFace();
};

/// Keeps its object, on a canvas, over one half of the screen and turned toward the person at that end.
class TurnedSeat final : public Component {
public:
    explicit TurnedSeat(int player) : player_(player) {}

private:
    void OnEnable() override { OnScreenResized(); }
    void OnScreenResized() override;

    int player_;
};

}  // namespace dunkora
