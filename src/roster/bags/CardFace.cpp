/*
 * Fills a card face from a reward: Show sets the plate and icons, then leaves the rest to ShowItem
 * or ShowAmount, depending on whether the reward has an item. The item stays in customItem_, which
 * the equip button and label read later, so Show must come before ActivateOnClick.
 */
#include "roster/bags/CardFace.h"

#include "core/audio/GameSounds.h"
#include "platform/scene/Object.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"
#include "presentation/effects/Heap.h"
#include "presentation/look/CustomItemVisual.h"
#include "roster/bags/ItemLooks.h"
#include "roster/store/SupplyLooks.h"

namespace dunkora {
namespace {

constexpr int kOrdinaryHeap = 1;
constexpr int kBigHeap = 3;

}  // namespace

// A jackpot counts as rare only with an item; one of money or supplies gets the bigger heap
// instead. The rare colour wins over the premium one, though both icons can be on.
void CardFace::Show(const BagReward& reward, bool isPremiumBag) {
    customItem_ = reward.item;
    const bool isRare = customItem_ && reward.IsJackpot();
    const bool isPremium = isPremiumBag || reward.IsPremiumGrade();
    rareIcon->SetActive(isRare);
    premiumIcon->SetActive(isPremium);
    plate->color = isRare ? rareColor : (isPremium ? premiumColor : plainColor);

    customItemVisual->object().SetActive(customItem_);
    if (heap) heap->SetVisible(!customItem_);
    if (amountText) amountText->SetVisible(!customItem_ || !activateButton);
    if (customItem_)
        ShowItem();
    else
        ShowAmount(reward);
    ShowWhetherEquipped();
}

void CardFace::ShowItem() {
    const ItemLook& look = kItemLooks.at(customItem_->type);
    customItemVisual->SetVisual(*customItem_);
    if (title) title->SetTerm(Term{look.nameTerm});
    if (activateButton)
        activateButtonText->SetTerm(Term{look.equipTerm});
    else
        amountText->SetTerm(Term{"GEAR"});
}

// Uses heap, title and amountText unchecked, so a face that lacks them must be given items only.
void CardFace::ShowAmount(const BagReward& reward) {
    if (reward.type == BagReward::Type::Supply) {
        const SupplyLook& look = LookOfSupply(reward.supply);
        heap->sprite = look.Picture();
        title->SetTerm(Term{look.nameTerm});
    } else {
        const bool isGold = reward.type == BagReward::Type::Gold;
        heap->sprite = Sprite::Load(isGold ? "ui/icons/gold" : "ui/icons/cash");
        title->SetTerm(Term{isGold ? "GOLD" : "CASH"});
    }
    heap->count = reward.IsJackpot() ? kBigHeap : kOrdinaryHeap;
    amountText->SetText("X " + FormatThousands(reward.amount));
}

void CardFace::ShowWhetherEquipped() {
    if (!activateButton) return;
    // The item is tested first because a reward of money has none to read a type from; button and
    // label are then both hidden.
    const bool equipped = customItem_ && customItem_ == CustomItems::instance->GetActiveItem(customItem_->type);
    activateButton->SetActive(customItem_ && !equipped);
    activeLabel->SetActive(equipped);
}

void CardFace::ActivateOnClick() {
    // Must come before onEquipped, whose listeners read the active item again.
    customItem_->SetToActive(true);
    GameSounds::instance->Play_select();
    onEquipped();
}

}  // namespace dunkora
