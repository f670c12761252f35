#pragma once

#include "platform/scene/Component.h"
#include "zindle/model/PrizeSlot.h"

namespace dunkora {

class Button;
class Text;

/// The main game's prize pop-up. It pays as it opens, so quitting with it open loses nothing.
class DunkoraPrizeReward final : public Component {
public:
    Ref<Text> amount;
    Ref<Object> cashIcon, goldIcon, bagIcon;
    Ref<Button> closeButton;

    void SetReward(const PrizeSlot& slot);
    void CloseOnClick();
};

}  // namespace dunkora
