/*
 * Runs one shop card through its states: priced, free, and sample received. SetType chooses the
 * kind and resets the card, and BuyPack takes the gold unless the pack is free, adds the stock and
 * informs the listener. A shortage is shown on the card itself if it has a warning, and otherwise
 * goes to OfferMoreGold.
 */
#include "roster/store/SuppliesPack.h"

#include "ads/model/AdMediation.h"
#include "core/audio/GameSounds.h"
#include "core/model/Currency.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/NotificationQueue.h"
#include "core/model/Stats.h"
#include "platform/animation/Tween.h"
#include "platform/text/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/effects/Heap.h"
#include "roster/store/GoldShortage.h"
#include "roster/store/SupplyLooks.h"

namespace dunkora {
namespace {

constexpr int kPriceMultiplier = 3;
constexpr float kHintDelay = 0.65f;
constexpr float kBounceScale = 1.3f;
constexpr float kBounceSeconds = 0.6f;

}  // namespace

int SuppliesPack::Price() const {
    // The label and the charge both use this result, so they agree: a base price of 40 is shown
    // and charged as 120.
    return basePrice * kPriceMultiplier;
}

void SuppliesPack::SetType(int type, bool isFree) {
    const SupplyLook& look = LookOfSupply(type);
    // Taken from the look rather than from the argument: a kind that is not on sale falls back to
    // drinks, and the card must sell what it pictures.
    currentType_ = look.kind;
    isFree_ = isFree;
    picture->sprite = look.Picture();
    desc->SetTerm(Term{look.unitsTerm});
    buyButton->SetInteractable(true);
    priceIcon->SetActive(!isFree);

    // A delayed arrow from the previous kind may still be pending, and would otherwise appear on a
    // card that is no longer free.
    hint_.Stop();
    hintArrow->SetActive(false);
    if (isFree) {
        priceText->SetTerm(Term{"ONE FREE"});
        hint_ = Invoke(kHintDelay, [this] { hintArrow->SetActive(true); });
    } else {
        priceText->SetText(FormatThousands(Price()));
    }
}

void SuppliesPack::OnModifyDescLocalization(std::string& text) const {
    // Puts the amount before the translated units, so 12 gives "12 " and then the text. An empty
    // text stays empty rather than becoming a bare number.
    if (!text.empty()) text = std::to_string(amount) + " " + text;
}

void SuppliesPack::BuyPack() {
    if (notEnoughGold) notEnoughGold->SetActive(false);
    // A free pack skips SpendGold altogether. For the others a failed payment ends here, before
    // any stock is added.
    if (!isFree_ && !Currency::SpendGold(Price(), Supplies::NAMES_FOR_LOGGING[currentType_])) {
        ReportShortage();
        return;
    }

    GameSounds::instance->Play_catch_ball();
    GameSounds::instance->Play_ascend_chime_bright();
    GameSounds::instance->Play_thump_on_floor_2();
    Tween::Scale(picture->object().Scaled(kBounceScale), {1, 1}, kBounceSeconds).With(Ease::OutElastic).Unscaled();
    // Stock goes up before the callback because a listener may read the new total:
    // SuppliesScreen::PackWasBought finds the old one by subtracting the amount.
    Supplies::AddItem(currentType_, amount);
    onBought(currentType_, amount);

    if (isFree_) {
        MarkSampleTaken();
    } else {
        FlurryAnalytics::LogEvent("PURCHASE_STOREITEM", {{"currentType", currentType_},
                                                         {"num_wins_milestone", Stats::GetNumWinsMilestone()}});
        AdMediation::ShowTjpPurchasedStoreItem();
    }
}

void SuppliesPack::ReportShortage() const {
    if (!notEnoughGold) return OfferMoreGold();
    GameSounds::instance->Play_pinball_beep();
    notEnoughGold->SetActive(true);
}

void SuppliesPack::MarkSampleTaken() {
    Supplies::SetCollectedFreeSample(currentType_);
    isFree_ = false;
    // The card stays disabled until the next SetType, which enables the button and sets a new
    // price.
    buyButton->SetInteractable(false);
    priceText->SetTerm(Term{"RECEIVED"});
    hint_.Stop();
    hintArrow->SetActive(false);
    NotificationQueue::instance->CheckForNotifications();
}

}  // namespace dunkora
