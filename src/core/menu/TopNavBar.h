#pragma once

#include <string_view>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace dunkora {

class ProgressBar;
class Text;

/// The bar with the team's name, level and balances. What it last showed is remembered for the whole launch, so the
/// next bar can let the user watch a gain arrive.
class TopNavBar final : public Component {
public:
    Ref<Text> teamName;
    Ref<Text> xpLevelNum;
    Ref<ProgressBar> xpLevelBar;
    /// What flying coins aim at.
    Ref<Object> cashIcon, goldIcon;
    Ref<Text> cashNum, goldNum;
    Ref<Text> title;

    TopNavBar();

    /// Call after any change to the wallet.
    void UpdateCurrencyDisplay();
    void UpdateGoldDisplay();
    void UpdateCashDisplay();
    void UpdateGoldWithNoAnimationOrAnyDelay();
    /// Leaves money that is in the wallet already out of the balances shown, until it is given back as a negative
    /// amount: a bag's cards pay as they are dealt, but show what they hold only when turned.
    void Withhold(int gold, int cash);

    void SetTitleTerm(std::string_view term);
    void HideTitle();

private:
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;

    int ShownGold() const;
    int ShownCash() const;
    Routine Count(Ref<Text> label, int from, int to);
    void UpdateLevelDisplay();
    void ShowLevel();
    void Blink();

    RoutineHandle cashCount_, goldCount_;
    bool started_ = false;
    int withheldGold_ = 0, withheldCash_ = 0;

    Color origXpColor_;
    float animXpNewProgress_ = 0;
    /// The bar must run to its end before it starts on the new level.
    bool animXpToNewLevel_ = false;
    bool animXpCompleted_ = true;
    float animTotTime_ = 0;
    float animXpTimer_ = 0;
    bool animXpColorFlag_ = false;
};

}  // namespace dunkora
