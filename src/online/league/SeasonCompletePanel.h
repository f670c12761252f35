#pragma once

#include "online/model/SeasonPrize.h"
#include "platform/scene/Component.h"

namespace dunkora {

class Text;

/// Reveals the user's rank in the season that ended, and pays its prize when it is claimed.
class SeasonCompletePanel final : public Component {
public:
    Ref<Object> resultsBox;
    Ref<Object> prizeBox;
    Ref<Object> claimButton;
    Ref<Object> goldPrizeIcon;
    Ref<Object> standardBagPrizeIcon;
    Ref<Object> premiumBagPrizeIcon;
    Ref<Text> rankText;
    Ref<Text> scoreText;
    Ref<Text> prizeText;
    Ref<Text> bonusPrizeText;

    void ClaimOnClick();

private:
    void OnEnable() override;
    Routine Reveal();

    SeasonPrize prize_;
    bool claimable_ = false;
};

/// Watches the menu's clock for the end of the season, and opens the panel whenever a result is waiting.
class SeasonCheck final : public Component {
public:
    Ref<Object> seasonCompletePanel;

private:
    void OnEnable() override;
    void Check() const;
};

}  // namespace dunkora
