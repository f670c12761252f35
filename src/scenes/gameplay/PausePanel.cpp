#include "core/audio/GameVibrations.h"
#include "core/hints/GameHintMsg.h"
#include "core/model/SessionVars.h"
#include "match/breaks/PauseButton.h"
#include "match/commentary/VoiceOvers.h"
#include "match/flow/GameController.h"
#include "scenes/gameplay/MatchPanels.h"
#include "scenes/shared/SoundSwitches.h"

namespace dunkora::gameplay {
namespace {

constexpr Vec2 kSwitchSize{276, 76};

void BuildTips(Object& body) {
    auto well = kit::Well(body, "Tips").Docked(Edge::Top, 190, {0, kit::kGapSmall, 0, 0});
    auto& tips = well.Add<GameHintMsg>();
    tips.isPauseScreen = true;
    kit::Label(well, Term{"COACH'S TIP"}, kit::kHeading)
        .WithTextSize(28)
        .Coloured(kit::kGold)
        .Anchored(Anchor::Top, {0, -12});
    tips.msg = kit::Label(well, "", kit::kBody).Stretched({104, 52, 104, kit::kGap}).Wrapped();
    kit::IconButton(well, "arrow_left", Bind(tips, &GameHintMsg::NextHint, true))
        .Named("PreviousTipButton")
        .Anchored(Anchor::Left, {kit::kGap, 0});
    kit::IconButton(well, "arrow_right", Bind(tips, &GameHintMsg::NextHint, false))
        .Named("NextTipButton")
        .Anchored(Anchor::Right, {-kit::kGap, 0});
}

void BuildSwitches(Object& body, GameController& game) {
    auto row = kit::Row(body, kit::kGap).WithHeight(kSwitchSize.y).Anchored(Anchor::Bottom, {0, kit::kGapSmall});
    auto sound = BuildSoundSwitch(row, SoundSwitch::Master).Sized(kSwitchSize);
    auto commentator = BuildSoundSwitch(row, SoundSwitch::Commentator).Sized(kSwitchSize);
    commentator->voiceOvers = game.voiceOvers;
    sound->commentatorButton = commentator;
    BuildSoundSwitch(row, SoundSwitch::Vibration).Sized(kSwitchSize)->gameVibrations =
        Scene::FindFirst<GameVibrations>();
}

/// Lies in the pause dialog, and so closes with it.
Object& ForfeitQuestion(Object& pauseDialog, GameController& game, bool friendly) {
    auto dialog = kit::Dialog(pauseDialog, "ConfirmForfeit", Term{"LEAVE THE GAME?"}, {700, 340});
    kit::Label(dialog.body, Term{friendly ? "LEAVE FRIENDLY DESC" : "FORFEIT DESC"}).Stretched().Wrapped();
    auto row = kit::ButtonRow(dialog);
    kit::Secondary(row, Term{"STAY"}, kit::Close(dialog)).Named("StayButton");
    kit::TextButton(row, Term{friendly ? "LEAVE" : "FORFEIT"}, kit::kRed, Bind(game, &GameController::ForfeitGame))
        .Named("ConfirmForfeitButton");
    return dialog;
}

}  // namespace

void BuildPauseDialog(Object& canvas, GameController& game) {
    const bool friendly = SessionVars::instance->goToPractice || SessionVars::instance->twoPlayerMode;
    PauseButton& pause = *game.pauseButton;
    auto dialog = kit::Dialog(canvas, "PauseDialog", Term{"PAUSED"}, {920, 500});
    auto row = kit::ButtonRow(dialog);
    BuildTips(dialog.body);
    BuildSwitches(dialog.body, game);

    pause.confirmForfeitButton = ForfeitQuestion(dialog, game, friendly);
    pause.quitButton = kit::TextButton(row, Term{"QUIT"}, kit::kRed, kit::Open(*pause.confirmForfeitButton))
                           .WithIcon("exit")
                           .Named("QuitButton");
    if (friendly)
        kit::Secondary(row, Term{"RESTART"}, Bind(pause, &PauseButton::Restart))
            .WithIcon("restart")
            .Named("RestartButton");
    kit::Primary(row, Term{"RESUME"}, Bind(pause, &PauseButton::OnClick)).WithIcon("play").Named("UnpauseButton");
    game.pauseDialog = dialog;
}

}  // namespace dunkora::gameplay
