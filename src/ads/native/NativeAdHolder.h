#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace dunkora {

class Text;

/// The view that a native ad would be laid out in: a headline, body text, pictures and a call to action. No native ad
/// is ever loaded here, so the screens that hold one remove it; one that is asked to show an ad anyway blanks itself.
class NativeAdHolder final : public Component {
public:
    /// Shows the ad as soon as the holder starts.
    bool autoLoadAd = false;
    Ref<Text> headlineText, bodyText, advertiserText, callToActionText, priceText, storeText;
    Ref<Object> callToActionButton;
    /// The advertised app's rating.
    std::vector<Ref<Object>> stars;

    void ShowAd();
    /// Empties the texts and hides the stars that the layout shows until an ad fills them.
    void HideDefaultValues();

private:
    void Start() override;
};

}  // namespace dunkora
