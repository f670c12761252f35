#pragma once

#include <functional>
#include <string>

#include "platform/scene/Object.h"
#include "roster/model/Supplies.h"

namespace dunkora {

class Button;
class Heap;
class Text;

/// A card that sells a fixed amount of one supply for gold, or gives it away once as a sample.
class SuppliesPack final : public Component {
public:
    int amount = 0;
    /// The user pays a multiple of it.
    int basePrice = 0;

    Ref<Heap> picture;
    Ref<Text> desc;
    Ref<Button> buyButton;
    Ref<Text> priceText;
    Ref<Object> priceIcon;
    Ref<Object> hintArrow;
    /// Shown when gold is short. A card without one offers more gold instead.
    Ref<Object> notEnoughGold;
    /// Called with the kind and the amount, once they are in stock.
    std::function<void(int, int)> onBought;

    void SetType(int type, bool isFree);
    void BuyPack();
    void OnModifyDescLocalization(std::string& text) const;

private:
    int Price() const;
    void ReportShortage() const;
    void MarkSampleTaken();

    int currentType_ = Supplies::DRINK;
    bool isFree_ = false;
    RoutineHandle hint_;
};

}  // namespace dunkora
