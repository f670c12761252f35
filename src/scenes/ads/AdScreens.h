#pragma once

#include "platform/scene/Object.h"

namespace dunkora {

class NativeAdHolder;
class TopNavBar;

/// The objects of advertising that last the whole launch: the manager, the facade and the built-in provider's card.
void BuildAdObjects();
/// Makes `plusButton` open a get-gold box on `canvas`.
void BuildGetGoldBox(Object& canvas, TopNavBar& topNavBar, Object& plusButton);
/// The coach's offer of two rewards for a video, which the tour map opens; it starts hidden.
Object& BuildCoachRewardBox(Object& canvas, TopNavBar& topNavBar);
/// The view that a native ad would fill: an icon, a headline, the advertiser, a rating, body text and a call to action.
/// No ad ever fills it here, and the screens that hold one remove it before they show.
NativeAdHolder& BuildNativeAdView(Object& parent, bool small);

}  // namespace dunkora
