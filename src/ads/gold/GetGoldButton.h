#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

/// The top bar's plus button, which opens the get-gold box. Its object is named "PlusButton".
class GetGoldButton final : public Component {
public:
    static inline Ref<GetGoldButton> instance;

    Ref<Object> getGoldBox;

    GetGoldButton();

    /// For any screen whose gold price cannot be paid. Nothing happens in a scene without a top bar.
    static void ShowGetGoldBox();
    /// Opens the box when offer-wall gold waits to be collected.
    void CheckForEarnedCurrency();

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;
};

/// Opens the offer wall, and hides itself while there is none.
class EarnButton final : public Component {
public:
    void DisplayOffers();

private:
    void OnEnable() override;
};

}  // namespace dunkora
