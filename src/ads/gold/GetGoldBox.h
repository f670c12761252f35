#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace dunkora {

class MessageBox;
class TopNavBar;

/// The pop-up where free gold is collected: for a video, or from the credits of an offer wall.
class GetGoldBox final : public Component {
public:
    Ref<MessageBox> messageBox;
    Ref<TopNavBar> topNavBar;

    void AdComplete(int amount);
    void CheckForEarnedCurrency();

private:
    void OnEnable() override;
    void RewardGold(int amount, const std::string& amountText, std::string_view source);
};

}  // namespace dunkora
