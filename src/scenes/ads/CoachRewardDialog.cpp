/*
 * Builds the coach's reward dialog and the rating prompt that goes with it. Two reward cards, a
 * countdown and the buttons are laid out first, and each part is then stored in a field of
 * CoachRewardBox, which also receives the clicks. The dialog's object is returned to the caller,
 * while the rating prompt is reached through the box.
 */
#include "ads/coach/CoachRewardBox.h"
#include "core/dialog/Timer.h"
#include "core/links/LinkButtons.h"
#include "core/menu/TopNavBar.h"
#include "scenes/ads/AdScreens.h"
#include "scenes/kit/Kit.h"

namespace dunkora {
namespace {

constexpr Vec2 kBoxSize{760, 540};
constexpr Vec2 kRewardSize{220, 190};
// Position matters: each icon goes into rewardSprites at the same index, and the last two rewards
// share the gold picture. The assertion below catches a list of the wrong length but not one in
// the wrong order.
constexpr const char* kRewardIcons[] = {"oxygen", "grip", "chalk", "protein", "drink", "gold", "gold"};
static_assert(std::size(kRewardIcons) == CoachRewardBox::kRewardAmounts.size());

// Hands back the parts of a card that the box must fill in later, and the card itself so that a
// cover can be laid over it.
struct RewardCard {
    Object& card;
    Ref<Image> photo;
    Ref<Text> amount;
};

RewardCard BuildRewardCard(Object& row, std::string name) {
    auto card = kit::Card(row, std::move(name)).Sized(kRewardSize);
    auto photo = kit::Icon(card, "gold", 110).CentredOn(Anchor::Top, {0, -70});
    auto amount = kit::Label(card, "", kit::kNumber).WithTextSize(40).CentredOn(Anchor::Bottom, {0, 36});
    return {card, photo, amount};
}

/// Asks for a rating at a few milestones of wins, when the coach has nothing to offer.
Object& BuildRatePrompt(Object& canvas) {
    auto overlay = kit::Overlay(canvas, "CoachRatePrompt");
    auto coach = kit::Coach(overlay.content, Term{"RATE PROMPT"}, Term{"RATE PROMPT DESC"});
    auto rate = kit::Secondary(coach.buttons, Term{"RATE THE GAME"}).WithIcon("star");
    // The RateButton component is added to the button's own object and handles its click.
    rate->onClick = Bind(rate.Add<RateButton>(), &RateButton::OnClick);
    kit::Primary(coach.buttons, Term{"OK"}, kit::Close(overlay)).Named("CloseButton");
    return overlay;
}

}  // namespace

Object& BuildCoachRewardBox(Object& canvas, TopNavBar& topNavBar) {
    auto dialog = kit::Dialog(canvas, "CoachRewardBox", Term{"COACH REWARD"}, kBoxSize).Named("CoachRewardBox");
    auto& box = dialog.Add<CoachRewardBox>();
    dialog.WithCloseButton(Bind(box, &CoachRewardBox::Dismiss));
    box.topNavBar = topNavBar;
    box.headerText = dialog.title;
    // Needs the close button added above. The child is found by name and dereferenced unchecked,
    // so renaming it in the kit would break this line.
    box.closeButton = *dialog.panel.FindChild("CloseButton");
    for (std::size_t i = 0; i < std::size(kRewardIcons); ++i)
        box.rewardSprites.at(i) = kit::IconSprite(kRewardIcons[i]);

    box.bodyText = kit::Label(dialog.body, Term{"COACH REWARD BODY"}).Docked(Edge::Top, 44).Wrapped();
    // The top inset of 52 clears the 44 units of body text and leaves a gap of 8.
    Object& stage = dialog.body.AddChild("Rewards").Stretched({0, 52, 0, 0});
    box.starParticles = kit::Sunburst(stage, 520).Hidden();
    auto row = kit::Row(stage, kit::kGapLarge);
    const RewardCard first = BuildRewardCard(row, "Reward1");
    box.reward1Photo = first.photo;
    box.reward1Amount = first.amount;
    const RewardCard second = BuildRewardCard(row, "Reward2");
    box.reward2Photo = second.photo;
    box.reward2Amount = second.amount;
    // Stretched over the whole second card, so its reward stays unseen behind the question mark
    // until the box removes the cover.
    auto hider = kit::Card(second.card, "Reward2Hider", kit::kPurple).Stretched();
    kit::Label(hider, "?", kit::kTitle).WithTextSize(110);
    box.reward2Hider = hider;

    auto buttons = kit::ButtonRow(dialog);
    box.timer = kit::Countdown(buttons, dialog.object(), 48);
    box.watchButton = kit::Primary(buttons, Term{"WATCH VIDEO"}, Bind(box, &CoachRewardBox::WatchVideoOnClick))
                          .WithIcon("video")
                          .Named("WatchCoachVideoButton")
                          .WithWidth(kit::kLargeButtonSize.x);
    box.continueButton = kit::Primary(buttons, Term{"CONTINUE"}, Bind(box, &CoachRewardBox::CloseBox))
                             .Named("CoachContinueButton")
                             .WithWidth(kit::kLargeButtonSize.x);
    // Built on the canvas and not inside the dialog, so it can show while the dialog is hidden.
    box.rateAppPrompt = BuildRatePrompt(canvas);
    return dialog;
}

}  // namespace dunkora
