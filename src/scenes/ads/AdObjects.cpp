/*
 * Creates the advertising objects and the two pieces of interface they show. AdMediation and
 * AdsManager each receive BuildAdOverlay as a function, so the waiting screen is built on whatever
 * root they pass to it. The ad break card is built at once, but only when the ads service in use
 * is the built-in one.
 */
#include "ads/manager/AdBreakCard.h"
#include "ads/manager/AdsManager.h"
#include "ads/manager/CollectingVidRewButton.h"
#include "ads/model/AdMediation.h"
#include "platform/services/BuiltInAds.h"
#include "platform/ui/Canvas.h"
#include "scenes/ads/AdScreens.h"
#include "scenes/kit/Kit.h"

namespace dunkora {
namespace {

/// In front of every other canvas.
constexpr int kCardCanvasOrder = 100;

void BuildAdOverlay(Object& root) {
    root.Stretched().name = "CollectingVidRewButton";
    auto& collecting = root.Add<CollectingVidRewButton>();
    // The button sits on the stretched root, so a tap anywhere on the overlay reaches OnClick.
    root.Add<Button>(Bind(collecting, &CollectingVidRewButton::OnClick));

    auto cover = kit::Overlay(root, "Cover");
    // The negative insets carry the shade 200 units past the cover on every side.
    kit::Group(cover.content, "Shade").Stretched(Insets::All(-200)).Add<Box>(kit::kInk.WithAlpha(0.92f));
    kit::Icon(cover.content, "video", 120).At({0, 90});
    kit::Label(cover.content, Term{"WAITING FOR THE AD"}, kit::kHeading).At({0, -10});
    collecting.tapToContinueText =
        kit::Label(cover.content, Term{"TAP ANYWHERE TO CONTINUE"}, kit::kStrong).Coloured(kit::kGold).At({0, -70});
    collecting.debugText = kit::Label(cover.content, "", kit::kCaption).Anchored(Anchor::Bottom, {0, kit::kMargin});
    cover.object().SetActive(true);
}

void BuildCountdown(Object& card, AdBreakCard& ad) {
    auto panel = kit::Panel(card).Sized({680, 156}).Anchored(Anchor::Bottom, {180, 440});
    auto row = kit::Row(panel).WithHeight(64).Anchored(Anchor::Top, {0, -kit::kMargin});
    ad.countdownCaption = kit::Label(row, "", kit::kHeading);
    // The fixed width keeps the row from shifting as the digits change.
    ad.countdown = kit::Label(row, "", kit::kTitle).Coloured(kit::kGold).Sized({48, 64});
    ad.progress = kit::Bar(panel, kit::kGold, {600, 28}).Anchored(Anchor::Bottom, {0, 32});
}

void BuildAdBreakCard(BuiltInAds& provider) {
    Object& canvas = Canvas::Create("AdCanvas", kCardCanvasOrder);
    canvas.KeepAcrossScenes();
    // The component lives on the canvas and not on the card, so hiding the card does not switch
    // off the code that has to show it again.
    auto& ad = canvas.Add<AdBreakCard>(provider);
    Object& card = kit::Group(canvas, "AdBreak");
    card.SetActive(false);
    ad.card = card;

    kit::Backdrop(card, kit::Scenery::Showcase);
    ad.tip = kit::Coach(card, Term{"COACH'S TIP"}, "").body;
    BuildCountdown(card, ad);

    kit::Tag(card, Term{"AD BREAK"}, kit::kRed).Anchored(Anchor::TopLeft, {kit::kMargin, -kit::kMargin}).Scaled(1.4f);
    auto corner = kit::Row(card).WithHeight(72).Anchored(Anchor::TopRight, {-kit::kMargin, -kit::kMargin});
    ad.rewardWarning = kit::Label(corner, Term{"NO REWARD IF CLOSED"}, kit::kStrong);
    kit::IconButton(corner, "close", Bind(ad, &AdBreakCard::CloseOnClick), kit::kSlate).Named("CloseAdButton");
}

}  // namespace

void BuildAdObjects() {
    Scene::Create("AdMediation").Add<AdMediation>().videoOverlayTemplate = BuildAdOverlay;
    Scene::Create("AdsManager").Add<AdsManager>().overlayTemplate = BuildAdOverlay;
    // The cast gives null for any other provider, and then no card is made.
    if (auto* builtIn = dynamic_cast<BuiltInAds*>(&Use<Ads>())) BuildAdBreakCard(*builtIn);
}

}  // namespace dunkora
