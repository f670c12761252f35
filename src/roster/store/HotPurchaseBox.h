#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "roster/model/Supplies.h"

namespace dunkora {

class Image;
class SuppliesPack;
class Text;

/// Sells supplies in a timeout, without leaving the match.
class HotPurchaseBox final : public Component {
public:
    Ref<Text> headingText;
    Ref<Text> goldNum, stockNum;
    Ref<Image> stockIcon;
    Ref<Object> notEnoughGold;
    std::vector<Ref<SuppliesPack>> suppliesPacks;

    /// Opens the box on a kind of supply.
    void SelectItemType(int type);
    void UpdateCurrencyDisplay();

private:
    int selectedItemType_ = Supplies::DRINK;
};

}  // namespace dunkora
