#pragma once

#include <map>
#include <vector>

#include "platform/render/Drawable.h"

namespace dunkora {

class Image;
class SuppliesPack;
class Text;
class TopNavBar;

/// The Supplies tab: a button with the stock of each kind, and the packs of the kind selected. The first pack of drinks
/// is free, once.
class SuppliesScreen final : public Component {
public:
    struct KindButton {
        Ref<Drawable> image;
        Ref<Text> amount;
        RoutineHandle counting;
    };

    /// By `Supplies::Kind`.
    std::map<int, KindButton> typeButtons;
    Color unselectedTypeColor, selectedTypeColor;
    Ref<Object> drinkExclamationIcon;
    Ref<Image> typePicture;
    Ref<Text> typeName, typeUseDesc;
    std::vector<Ref<SuppliesPack>> suppliesPacks;
    Ref<TopNavBar> topNavBar;

    void SelectItemType(int type);
    void TypeOnClick(int type);
    void PackWasBought(int type, int amount);

private:
    void Start() override;
    void OnEnable() override;
    Routine Reveal();
    Routine CountUp(Ref<Text> label, int from, int to);

    RoutineHandle reveal_;
};

}  // namespace dunkora
