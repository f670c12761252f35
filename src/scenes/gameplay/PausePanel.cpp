/*
 * Builds the pause dialog: the coach's tips on the left, the sound switches on the right, and a
 * row of buttons. Quitting goes through a second dialog nested in the first, and that one calls
 * ForfeitGame. The PauseButton component made with the HUD handles resuming and restarting, so the
 * HUD has to be built first, and SessionVars must already say which kind of match this is.
 */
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

// The width also sets how much room the tips leave free on their right.
constexpr Vec2 kSwitchSize{420, 80};
/// Below the middle of the screen, so that on the shortest canvas the ribbon clears the scoreboard and the coach's
/// message at the top, which stay in sight behind the dialog.
constexpr Vec2 kDialogPlace{0, -76};

void BuildTips(Object& body) {
    // The right inset is the switches' width plus a gap, so the well ends short of their column.
    auto well = kit::Well(body, "Tips").Stretched({0, kit::kGapSmall, kSwitchSize.x + kit::kGap, kit::kGapSmall});
    auto& tips = well.Add<GameHintMsg>();
    // Tells this GameHintMsg apart from those in the hint boxes shown during play, which use the
    // same component.
    tips.isPauseScreen = true;
    // The top inset clears the pager, which starts at 14 and is 68 high: it ends at 82, and the
    // text begins at 88.
    tips.msg = kit::Label(well, "", kit::kBody).Stretched({kit::kMargin, 88, kit::kMargin, kit::kGap}).Wrapped();

    Object& pager = well.object().AddChild("Pager").Docked(Edge::Top, 68, {14, 14, 14, 0});
    kit::Label(pager, Term{"COACH'S TIP"}, kit::kHeading).WithTextSize(32).Coloured(kit::kGold);
    // True steps back and false steps forward, as on the opposite arrow.
    kit::IconButton(pager, "arrow_left", Bind(tips, &GameHintMsg::NextHint, true), kit::kBlue, 68)
        .Named("PreviousTipButton")
        .Anchored(Anchor::Left);
    kit::IconButton(pager, "arrow_right", Bind(tips, &GameHintMsg::NextHint, false), kit::kBlue, 68)
        .Named("NextTipButton")
        .Anchored(Anchor::Right);
}

void BuildSwitches(Object& body, GameController& game) {
    // Three switches of 80 and two gaps of 12 make a column 264 high. Check that it still fits the
    // dialog's body before adding a fourth.
    auto column = kit::Column(body, 12).WithWidth(kSwitchSize.x).Anchored(Anchor::TopRight, {0, -kit::kGapSmall});
    auto sound = BuildSoundSwitch(column, SoundSwitch::Master).Sized(kSwitchSize);
    auto commentator = BuildSoundSwitch(column, SoundSwitch::Commentator).Sized(kSwitchSize);
    // Read once, here, so the controller's voiceOvers must be set before the dialog is built.
    commentator->voiceOvers = game.voiceOvers;
    // Gives the master switch a hold on the commentator's, so both must exist by now.
    sound->commentatorButton = commentator;
    // Looked up while building, so the GameVibrations object has to be in the scene already.
    BuildSoundSwitch(column, SoundSwitch::Vibration).Sized(kSwitchSize)->gameVibrations =
        Scene::FindFirst<GameVibrations>();
}

/// Lies in the pause dialog, and so closes with it. It stands in for the pause panel while it is asked, rather than
/// setting its ribbon on the pause panel's.
Object& ForfeitQuestion(const kit::DialogWidget& pauseDialog, GameController& game, bool friendly) {
    auto dialog = kit::Dialog(pauseDialog, "ConfirmForfeit", Term{"LEAVE THE GAME?"}, {700, 340});
    // Hides the pause dialog's panel and not the dialog itself: the question is a child of that
    // dialog and would vanish with it.
    dialog->inModalObjectsToHideWhenShown.emplace_back(&pauseDialog.panel);
    kit::Label(dialog.body, Term{friendly ? "LEAVE FRIENDLY DESC" : "FORFEIT DESC"}).Stretched().Wrapped();
    auto row = kit::ButtonRow(dialog);
    kit::Secondary(row, Term{"STAY"}, kit::Close(dialog)).Named("StayButton");
    kit::TextButton(row, Term{friendly ? "LEAVE" : "FORFEIT"}, kit::kRed, Bind(game, &GameController::ForfeitGame))
        .Named("ConfirmForfeitButton");
    return dialog;
}

}  // namespace

void BuildPauseDialog(Object& canvas, GameController& game) {
    // Practice and two-player matches count as friendly: leaving is worded as leaving instead of
    // forfeiting, and there is a RESTART button. Other matches offer no restart.
    const bool friendly = SessionVars::instance->goToPractice || SessionVars::instance->twoPlayerMode;
    PauseButton& pause = *game.pauseButton;
    auto dialog = kit::Dialog(canvas, "PauseDialog", Term{"PAUSED"}, {980, 460});
    dialog.panel.At(kDialogPlace);
    auto row = kit::ButtonRow(dialog);
    BuildTips(dialog.body);
    BuildSwitches(dialog.body, game);

    // Must come before the quit button, whose action dereferences this field at once. Despite its
    // name, the field holds the whole question dialog.
    pause.confirmForfeitButton = ForfeitQuestion(dialog, game, friendly);
    pause.quitButton = kit::TextButton(row, Term{"QUIT"}, kit::kRed, kit::Open(*pause.confirmForfeitButton))
                           .WithIcon("exit")
                           .Named("QuitButton");
    if (friendly)
        kit::Secondary(row, Term{"RESTART"}, Bind(pause, &PauseButton::Restart))
            .WithIcon("restart")
            .Named("RestartButton");
    // Calls the same OnClick as the pause button in the HUD, so that method has to work both for
    // pausing and for resuming.
    kit::Primary(row, Term{"RESUME"}, Bind(pause, &PauseButton::OnClick)).WithIcon("play").Named("UnpauseButton");
    game.pauseDialog = dialog;
}

}  // namespace dunkora::gameplay
