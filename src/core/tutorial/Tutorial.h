#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Object.h"

namespace dunkora {

class GameController;
class Text;

/// Teaches the controls inside a real match: move, jump, then catch and score six thrown balls. The match reports what
/// the user does; each report starts a short sequence of messages, and a later message replaces an earlier one.
class Tutorial final : public Component {
public:
    Ref<GameController> gameController;
    /// Markers over the move pad and the jump button; they answer "SlideIn" and "SlideOut".
    Ref<Object> leftThumb, rightThumb;
    /// Shows where to run, until the user gets there.
    Ref<Object> hoopMarker;
    Ref<Object> messageBox;
    Ref<Text> messageText;
    Ref<Object> tutorialComplete;

    void EnteredUnderHoop();
    /// The user has jumped without the ball.
    void JumpBlocked();
    void GotBall();
    void ShotBall();
    void MadeShot(bool isLayup);
    void TutorialCompleted();

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    Routine TeachMoving();
    Routine TeachJumping();
    Routine TeachEnergy();
    Routine TeachShooting();
    Routine TeachRelease();
    Routine TeachDunking();

    void SetMessage(std::string_view term);
    void ClearMessage();
    Routine TweenMessageBox();
    void Report(std::string_view event, bool withShots = false) const;

    std::string prevTerm_;
    RoutineHandle hiding_;
    int numJumpBlocks_ = 0;
    int numShots_ = 0;
    int numMadeShots_ = 0;
    bool enteredUnderHoop_ = false;
    float timeSinceEnteredUnderHoop_ = 0;
    bool gotBall_ = false;
    bool completed_ = false;
    float seconds_ = 0;
};

}  // namespace dunkora
