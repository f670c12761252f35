/*
 * Builds the box that offers free gold for a video and connects it to the plus button that opens
 * it. GetGoldBox holds the reward message, WatchVideoButton holds the parts of the offer, and the
 * plus button carries both the opening click and the badge with the number of videos. The parts
 * are joined through their fields once all of them exist.
 */
#include "ads/gold/GetGoldBox.h"
#include "ads/gold/GetGoldButton.h"
#include "ads/gold/WatchVideoButton.h"
#include "core/menu/TopNavBar.h"
#include "scenes/ads/AdScreens.h"
#include "scenes/kit/Kit.h"

namespace dunkora {
namespace {

WatchVideoButton& BuildVideoOffer(Object& body) {
    Object& offer = kit::Group(body, "WatchVideoButton");
    auto& video = offer.Add<WatchVideoButton>();

    auto stage = kit::Well(offer).Docked(Edge::Top, 210, {0, kit::kGapSmall, 0, 0});
    kit::Sunburst(stage, 250).At({-90, 0});
    kit::Icon(stage, "gold", 150).At({-90, 0});
    video.amountText = kit::Label(stage, "", kit::kNumber).WithTextSize(96).Coloured(kit::kGold).At({95, 0});

    auto status = kit::Row(offer).WithHeight(48).Anchored(Anchor::Bottom, {0, 112});
    kit::Label(status, Term{"NEXT FREE GOLD IN"});
    video.timer = kit::Countdown(status, offer, 44);
    video.waitNotice = status;
    // Shares its place with the row that holds the countdown, so the two are alternatives and must
    // not show together. The button and the notice below share a place in the same way.
    video.pitch = kit::Label(offer, Term{"FREE GOLD PITCH"}).Sized({560, 48}).Anchored(Anchor::Bottom, {0, 112});

    // The name is on both: the ads manager finds the holder, which comes first, and a tap finds the button.
    video.button = kit::Primary(offer, Term{"WATCH VIDEO"}, Bind(video, &WatchVideoButton::WatchAd))
                       .WithIcon("video")
                       .Named("WatchVideoButton")
                       .Sized({400, 96})
                       .Anchored(Anchor::Bottom);
    video.noVideoNotice = kit::Label(offer, Term{"NO VIDEO RIGHT NOW"})
                              .Coloured(kit::kWarningText)
                              .Sized({520, 96})
                              .Wrapped()
                              .Anchored(Anchor::Bottom);
    return video;
}

// Centred on the panel's corner, so part of the button hangs over the edge. As a child of the
// panel, it disappears with it when the reward is shown.
void BuildEarnButton(Object& panel) {
    auto button = kit::Secondary(panel, Term{"EARN MORE"}).Sized(kit::kSmallButtonSize).CentredOn(Anchor::BottomRight);
    button->onClick = Bind(button.Add<EarnButton>(), &EarnButton::DisplayOffers);
}

}  // namespace

void BuildGetGoldBox(Object& canvas, TopNavBar& topNavBar, Object& plusButton) {
    auto dialog = kit::Dialog(canvas, "GetGoldBox", Term{"FREE GOLD"}, {660, 480}).WithCloseButton();
    auto& box = dialog.Add<GetGoldBox>();
    box.topNavBar = topNavBar;
    auto reward = kit::RewardBox(canvas);
    box.messageBox = reward;
    // The reward stands in for the offer while it is shown, rather than in front of its corners.
    reward.object().Get<ModalDialog>()->inModalObjectsToHideWhenShown.emplace_back(&dialog.panel);

    WatchVideoButton& video = BuildVideoOffer(dialog.body);
    video.getGoldBox = box;
    video.numGoldVidsIcon = kit::CountBadgeOf<NumGoldVidsIcon>(plusButton);
    BuildEarnButton(dialog.panel);

    plusButton.Add<GetGoldButton>().getGoldBox = dialog;
    // ShowGetGoldBox is a static function and needs no Bind, unlike the other clicks here. The
    // plus button must already have a Button component, because the result of Get is used
    // unchecked.
    plusButton.Get<Button>()->onClick = GetGoldButton::ShowGetGoldBox;
}

}  // namespace dunkora
