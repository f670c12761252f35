/*
 * Builds a launch screen and a welcome screen from kit parts, with a hall backdrop and the logo in
 * both. The launch screen creates the persistent objects first and ends by adding LoadApp, which
 * is handed the tip. The welcome screen creates none and reads SessionVars::instance, so that has
 * to be set before it is built; its button leads to "GamePlay".
 */
#include "scenes/startup/StartupScenes.h"

#include "core/hints/GameHintMsg.h"
#include "core/model/SessionVars.h"
#include "core/startup/LoadApp.h"
#include "core/startup/SceneChanger.h"
#include "platform/animation/Tween.h"
#include "scenes/kit/Kit.h"
#include "scenes/shared/PersistentObjects.h"

namespace dunkora {
namespace {

constexpr float kLogoAspect = 1130.f / 400;
constexpr float kPopSeconds = 0.45f;
constexpr float kBounceSeconds = 0.3f;

// The scale drops to zero at once, so the object stays unseen through the delay, then grows
// slightly past full size before it settles.
void PopIn(Object& object, float delay) {
    Tween::Scale(object.Scaled(0), {1, 1}, kPopSeconds).With(Ease::OutBack).After(delay);
}

Object& BuildLogo(Object& parent, float width) {
    Object& root = parent.AddChild("Logo");
    kit::Sunburst(root, width * 1.15f, kit::kBlue.WithAlpha(0.45f));
    kit::Picture(root, "ui/logo", {width, width / kLogoAspect});
    return root;
}

void BuildBouncingBall(Object& canvas) {
    auto shadow = kit::Glow(canvas, 0, kit::kInk).Sized({130, 36}).At({0, -226});
    shadow->fit = Image::Fit::Stretch;
    auto ball = kit::Icon(canvas, "ball", 72).At({0, -196});
    // Ball and shadow share one duration and easing, so the shadow is smallest just as the ball
    // peaks. A bounce is two legs of 0.3 s, and the 2.4 s turn spans four of them.
    Tween::MoveLocal(ball, {0, -120}, kBounceSeconds).With(Ease::OutQuad).PingPong();
    Tween::Rotate(ball, -360, 8 * kBounceSeconds).Loop();
    Tween::Scale(shadow, Vec2(0.6f), kBounceSeconds).With(Ease::OutQuad).PingPong();
}

Object& BuildTip(Object& canvas) {
    auto well = kit::Well(canvas, "Tip").Sized({1040, 76}).Anchored(Anchor::Bottom, {0, kit::kMargin});
    auto& tip = well.Add<GameHintMsg>();
    tip.isLoadScreen = true;
    tip.msg = kit::Label(well, "").Stretched(Insets::Sides(kit::kMargin, kit::kGapSmall)).Wrapped();
    return well;
}

}  // namespace

void BuildStartupScene() {
    BuildPersistentObjects();
    Object& canvas = kit::ScreenCanvas();
    kit::Backdrop(canvas, kit::Scenery::Hall);
    BuildLogo(canvas, 900).At({0, 100});
    BuildBouncingBall(canvas);
    // The right side of an assignment is evaluated first, so the tip exists before LoadApp is
    // added.
    canvas.Add<LoadApp>().hintMsg = BuildTip(canvas);
}

void BuildIntroScene() {
    Object& canvas = kit::ScreenCanvas();
    kit::Backdrop(canvas, kit::Scenery::Hall);
    BuildLogo(kit::Group(canvas, "Header").Stretched({0, 0, 0, 420}), 720);

    const bool returning = SessionVars::instance->goToScrimmage;
    auto coach = kit::Coach(canvas, Term{returning ? "WELCOME BACK" : "WELCOME"},
                            Term{returning ? "WELCOME BACK DESC" : "WELCOME DESC"});
    PopIn(coach.bubble, 0.1f);
    kit::Primary(coach.buttons, Term{"LET'S GO"}, Bind(canvas.Add<SceneChanger>("GamePlay"), &SceneChanger::OnClick))
        .Named("ContinueButton")
        .Sized(kit::kLargeButtonSize);
}

}  // namespace dunkora
