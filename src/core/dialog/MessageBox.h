#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class Text;

/// Announces a reward. Whoever pays it fills in the labels and activates the box.
class MessageBox final : public Component {
public:
    Ref<Text> bodyText;
    Ref<Object> picture;
    Ref<Text> amount;
    /// A second amount; hidden each time the box opens.
    Ref<Object> cashAmountHolder;
    Ref<Text> cashAmount;
    Ref<Text> continueButtonText;

    void ContinueButton();

private:
    void OnEnable() override;
};

}  // namespace dunkora
