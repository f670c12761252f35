#include "core/hints/ClearOfPlayers.h"
#include "core/tutorial/Tutorial.h"
#include "match/controls/Bindings.h"
#include "match/controls/GameControls.h"
#include "match/court/Court.h"
#include "match/flow/GameController.h"
#include "match/player/PlayerController.h"
#include "platform/animation/Tween.h"
#include "platform/services/Device.h"
#include "presentation/effects/SlideInEffect.h"
#include "scenes/gameplay/MatchPanels.h"

namespace dunkora::gameplay {
namespace {

constexpr float kNudgeSeconds = 0.6f;
/// In the figures' layer, behind them: the marker stands where the player is sent.
constexpr int kBehindFigures = 0;

void Nudge(Object& object, Vec2 by) {
    Tween::MoveLocal(object, object.LocalPosition() + by, kNudgeSeconds).With(Ease::InOutSine).PingPong();
}

/// A hand that works the control at `place`, swaying by `sway`. Without a touch screen, an arrow that points from
/// `arrowPlace` at where the hand's sway ends: the move pad's right-hand button, which takes the player to the hoop.
/// The arrow stands in the marker's child "Aim", and gives way to the `players` where it would cover them.
Object& ControlMarker(Object& overlay, std::string name, Vec2 place, Vec2 sway, Vec2 arrowPlace,
                      const std::vector<Ref<Object>>& players) {
    Object& marker = overlay.AddChild(std::move(name)).Anchored(place);
    auto& slide = marker.Add<SlideInEffect>();
    slide.yOffset = -320;
    if (Use<Device>().HasTouchScreen()) {
        Nudge(kit::Icon(marker, "hand", 120).At(Vec2(12, -46) - sway / 2.f), sway);
    } else {
        // An arrow comes and goes at once: on its way up from below the screen it would point at something else, or
        // at nothing, while its step's message already asks for that control.
        slide.time = 0;
        Object& arrow = kit::Icon(marker.AddChild("Aim").At(sway / 2.f + arrowPlace), "hint_arrow", 92);
        arrow.SetLocalRotation(Degrees(std::atan2(-arrowPlace.x, arrowPlace.y)));
        Nudge(arrow, glm::normalize(arrowPlace) * kit::kMargin);
        arrow.Add<ClearOfPlayers>().players = players;
    }
    marker.SetActive(false);
    return marker;
}

/// Brings the markers' arrows in as the controls shrink while the keyboard is in use, to point at them still.
void AimAtControlsLook(GameControls& controls, std::initializer_list<Ref<Object>> markers) {
    std::vector<std::pair<Ref<Object>, Vec2>> aims;
    for (const Ref<Object>& marker : markers)
        if (Object* aim = marker->FindChild("Aim")) aims.emplace_back(*aim, aim->LocalPosition());
    if (aims.empty() || !controls.dress) return;
    controls.dress = [dress = std::move(controls.dress), aims = std::move(aims)](ControlsLook look) {
        dress(look);
        for (const auto& [aim, place] : aims)
            aim->SetLocalPosition(look == ControlsLook::Quiet ? place * kQuietControlsScale : place);
    };
}

Object& HoopMarker() {
    Object& marker = WorldPanel("HoopMarker", {court::kHoop.x, court::kFloorY}, SortingLayer::Default, kBehindFigures);
    kit::Glow(marker, 260, kit::kGold).object().SetLocalScale({1, 0.25f});
    Object& sign = marker.AddChild("Sign").At({0, 92});
    kit::Icon(sign, "hint_arrow", 84);
    kit::Label(sign, Term{"RUN HERE"}, kit::kNumber).WithTextSize(28).Coloured(kit::kGold).At({0, 62});
    Nudge(sign, {0, kit::kMargin});
    marker.SetActive(false);
    return marker;
}

void BuildMessageBox(Object& overlay, Tutorial& tutorial) {
    Object& box = overlay.AddChild("MessageBox").Sized({880, 150}).Anchored(Anchor::Top).Pivoted(Anchor::Centre);
    box.At({0, -92});
    auto bubble = kit::Card(box, "Bubble", kWhite).Stretched({70, 12, 0, 12});
    bubble->radius = 30;
    bubble->castsShadow = true;
    tutorial.messageText =
        kit::Label(bubble, "", {Font::Bold, 31, kit::kNavy}).Stretched({96, 12, kit::kMargin, 18}).Wrapped();

    auto portrait = kit::Card(box, "Portrait", kit::kCard).Sized({150, 150}).Anchored(Anchor::Left);
    portrait->radius = 30;
    Object& window = portrait.object().AddChild("Window").Stretched({6, 4, 6, 9});
    window.Add<SortingGroup>().clips = true;
    kit::Picture(window, "ui/coach", {160, 187}).Anchored(Anchor::Top);
    tutorial.messageBox = box;
    box.SetActive(false);
}

Object& CompletionPanel(Object& overlay, GameController& game) {
    auto panel = kit::Overlay(overlay, "TutorialComplete");
    Object& award = panel.content.AddChild("Award").Anchored({0.5f, 0.78f});
    kit::Sunburst(award, 620);
    Ribbon(award, Term{"TRAINING COMPLETE"}, kit::kGreen, 820);
    auto coach = kit::Coach(panel.content, Term{"READY FOR A GAME"}, Term{"READY FOR A GAME DESC"});
    kit::Primary(coach.buttons, Term{"PLAY SCRIMMAGE"}, Bind(game, &GameController::NewScrimmageGame))
        .Named("ScrimmageButton")
        .WithWidth(380);
    return panel;
}

}  // namespace

void BuildTutorialOverlay(Object& canvas, GameController& game) {
    Object& overlay = kit::Group(canvas, "Tutorial");
    overlay.SetActive(false);
    auto& tutorial = overlay.Add<Tutorial>();
    tutorial.gameController = game;
    std::vector<Ref<Object>> players;
    for (const auto& player : {game.playerController, game.enemyPlayerController})
        if (player) players.push_back(player->stature);
    tutorial.leftThumb = ControlMarker(overlay, "LeftThumb", kMovePadPlace, {124, 0}, {0, 100}, players);
    // The jump button's arrow comes from its right and a little below: on the widest screens the player, who has just
    // run under the hoop, stands right over the button, and an arrow above it would give way to him.
    tutorial.rightThumb = ControlMarker(overlay, "RightThumb", kJumpButtonPlace, {0, 14}, {118, -30}, players);
    if (game.gameControls) AimAtControlsLook(*game.gameControls, {tutorial.leftThumb, tutorial.rightThumb});
    tutorial.hoopMarker = HoopMarker();
    BuildMessageBox(overlay, tutorial);
    tutorial.tutorialComplete = CompletionPanel(overlay, game);
    game.tutorialGUI = tutorial;
}

}  // namespace dunkora::gameplay
