#pragma once

#include <functional>

#include "platform/render/Drawable.h"
#include "roster/model/BagDraw.h"

namespace dunkora {

class CustomItemVisual;
class Heap;
class Text;

/// Shows one reward: on the front of a bag's card, or as an entry of the user's wardrobe. It offers to equip an item.
class CardFace final : public Component {
public:
    Ref<Drawable> plate;
    Color plainColor, premiumColor, rareColor;
    Ref<Object> premiumIcon, rareIcon;
    Ref<CustomItemVisual> customItemVisual;

    // A face that only ever shows items does without these.
    Ref<Text> title;
    Ref<Heap> heap;
    Ref<Text> amountText;

    // A face whose item is not the user's does without these.
    Ref<Object> activateButton;
    Ref<Text> activateButtonText;
    Ref<Object> activeLabel;
    std::function<void()> onEquipped;

    void Show(const BagReward& reward, bool isPremiumBag);
    void SetToItem(CustomItem& item) { Show({.type = BagReward::Type::Item, .item = &item}, false); }
    /// Chooses between the equip button and the label of the equipped item.
    void ShowWhetherEquipped();
    void ActivateOnClick();

private:
    void ShowItem();
    void ShowAmount(const BagReward& reward);

    const CustomItem* customItem_ = nullptr;
};

}  // namespace dunkora
