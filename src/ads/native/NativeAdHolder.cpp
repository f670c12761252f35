/*
 * Blanks the ad layout whenever an ad is asked for, either by its owner or by its own start when
 * autoLoadAd is set.
 */
#include "ads/native/NativeAdHolder.h"

#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

namespace dunkora {

void NativeAdHolder::Start() {
    if (autoLoadAd) ShowAd();
}

void NativeAdHolder::ShowAd() {
    Log::Debug("NativeAdHolder.ShowAd()");
    HideDefaultValues();
    // HideDefaultValues clears the button's text but not the button itself, so it is hidden here.
    if (callToActionButton) callToActionButton->SetActive(false);
    Log::Debug("NativeAdHolder.ShowAd(): nativeAd is null, do not try and show");
    // An auto-loading holder takes itself off the screen; one shown by a direct call stays, but
    // blank.
    if (autoLoadAd) object().SetActive(false);
}

void NativeAdHolder::HideDefaultValues() {
    Log::Debug("NativeAdHolder.HideDefaultValues()");
    for (const Ref<Text>& text : {headlineText, bodyText, advertiserText, callToActionText, priceText, storeText})
        if (text) text->SetText("");
    for (const Ref<Object>& star : stars)
        if (star) star->SetActive(false);
}

}  // namespace dunkora
