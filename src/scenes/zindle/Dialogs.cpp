/*
 * Builds the boxes that open over the game: the prize pop-up, the game-over results with a rating
 * prompt, and the quit confirmation. The prize and results dialogs each carry a component that
 * holds their labels and pictures, and that component is what the controller receives. Clicks on
 * the prize and new-game buttons travel back to the controller.
 */
#include "core/links/LinkButtons.h"
#include "presentation/effects/ScaleEffect.h"
#include "scenes/kit/Kit.h"
#include "scenes/shared/ExitDialog.h"
#include "scenes/zindle/Cabinet.h"
#include "zindle/board/ZindleGameController.h"
#include "zindle/slots/DunkoraPrizeReward.h"
#include "zindle/standalone/ZindleGameResults.h"

namespace dunkora::cabinet {
namespace {

/// Centres a box on the board, rather than on the screen, where its side would lie on the board's frame.
Object& OverBoard(Object& dialog) {
    // A right inset of -2 * -150 = 300 moves the middle of the content 150 to the left, onto
    // kBoardCentre. The dialog must have a child named "Content", since the result of the lookup
    // is used directly.
    dialog.FindChild("Content")->Stretched({0, 0, -2 * kBoardCentre.x, 0});
    return dialog;
}

Object& BuildPrizePicture(Object& body, std::string_view icon, const Term& name) {
    Object& group = kit::Group(body, "Prize");
    kit::Icon(group, icon, 170).At({0, 64});
    kit::Label(group, name, kit::kStrong).Anchored(Anchor::Bottom);
    return group;
}

void BuildPrizePopUp(Object& canvas, ZindleGameController& game) {
    auto dialog = kit::Dialog(canvas, "DunkoraPrizeReward", Term{"YOU WON!"}, {600, 500});
    auto& reward = dialog.Add<DunkoraPrizeReward>();
    kit::Sunburst(dialog.body, 340).At({0, 40});
    // The three pictures occupy the same place above one amount label, so they have to be shown
    // one at a time.
    reward.cashIcon = BuildPrizePicture(dialog.body, "cash", Term{"ZINDLE PRIZE CASH"});
    reward.goldIcon = BuildPrizePicture(dialog.body, "gold", Term{"ZINDLE PRIZE GOLD"});
    reward.bagIcon = BuildPrizePicture(dialog.body, "bag_standard", Term{"ZINDLE PRIZE BAG"});
    reward.amount = kit::Label(dialog.body, "", kit::kNumber).WithTextSize(76).Anchored(Anchor::Bottom, {0, 30});

    // The captures refer to the two components, not to this function's locals, so the closure
    // stays valid for as long as they live. The reward closes first, and then the game is told.
    const auto close = [&reward, &game] {
        reward.CloseOnClick();
        game.ClosedDunkoraPrizeReward();
    };
    reward.closeButton = kit::Primary(kit::ButtonRow(dialog), Term{"CONTINUE"}, close).Named("ContinueButton");
    OverBoard(dialog);
    game.dunkoraPrizeReward = reward;
}

/// A button that is only there when its link has an address.
template <class Link>
Link& BuildLink(Object& row, const Term& words, std::string_view icon) {
    auto button = kit::Secondary(row, words).WithIcon(icon);
    auto& link = button.template Add<Link>();
    button->onClick = Bind(link, &Link::OnClick);
    return link;
}

Object& BuildRatePrompt(Object& canvas) {
    auto overlay = kit::Overlay(canvas, "CoachRatePrompt");
    auto coach = kit::Coach(overlay.content, Term{"ZINDLE RATE"}, Term{"ZINDLE RATE DESC"});
    BuildLink<RateButton>(coach.buttons, Term{"RATE THE GAME"}, "star");
    kit::Primary(coach.buttons, Term{"OK"}, kit::Close(overlay)).Named("CloseButton");
    return overlay;
}

void BuildResults(Object& canvas, ZindleGameController& game) {
    auto dialog = kit::Dialog(canvas, "ZindleGameResults", Term{"ZINDLE GAME OVER"}, {640, 470});
    auto& results = dialog.Add<ZindleGameResults>();

    auto display = kit::Well(dialog.body, "Display").Docked(Edge::Top, 180, {kit::kMargin, kit::kGap, kit::kMargin, 0});
    kit::Label(display, Term{"ZINDLE SCORE"}, kit::kStrong)
        .Coloured(kit::kMuted)
        .Anchored(Anchor::Top, {0, -kit::kGap});
    results.scoreAmtText =
        kit::Label(display, "", kit::kNumber).WithTextSize(104).Coloured(kit::kGold).Stretched({16, 40, 16, 4});

    // The best score and the new-best row share this place, so the two are alternatives.
    constexpr Vec2 kBestPlace{0, 44};
    results.bestScoreText = kit::Label(dialog.body, "", kit::kNumber).CentredOn(Anchor::Bottom, kBestPlace);
    auto newBest = kit::Row(dialog.body).Named("NewBestBox").CentredOn(Anchor::Bottom, kBestPlace);
    kit::Icon(newBest, "crown", 64);
    kit::Label(newBest, Term{"ZINDLE NEW BEST"}, kit::kHeading).WithTextSize(46).Coloured(kit::kCashText);
    newBest.Add<ScaleEffect>();
    results.newBestBox = newBest;

    auto row = kit::ButtonRow(dialog);
    BuildLink<EmailButton>(row, Term{"SUPPORT"}, "mail").isZindle = true;
    kit::Primary(row, Term{"ZINDLE NEW GAME"}, Bind(game, &ZindleGameController::NewGameOnClick))
        .Named("NewGameButton");
    OverBoard(dialog);
    // The prompt belongs to the canvas rather than to the dialog and does not go through
    // OverBoard, so it is not shifted towards the board.
    results.coachRatePrompt = BuildRatePrompt(canvas);
    game.gameResults = results;
}

}  // namespace

void BuildDialogs(Object& canvas, ZindleGameController& game) {
    BuildPrizePopUp(canvas, game);
    BuildResults(canvas, game);
    game.exitBox = OverBoard(BuildExitDialog(canvas, Term{"ZINDLE QUIT DESC"}));
}

}  // namespace dunkora::cabinet
