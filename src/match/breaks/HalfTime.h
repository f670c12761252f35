#pragma once

#include "platform/scene/Object.h"

namespace dunkora {

class GameController;
class NativeAdHolder;
class TimeoutScreen;

/// Opens the half-time break and hands over to the bench. With an advertisement loaded it shows that first, and makes
/// the user wait a few seconds for the continue button.
class HalfTime final : public Component {
public:
    Ref<GameController> gameController;
    Ref<TimeoutScreen> timeoutScreen;
    /// The advertisement's box, the coach who presents it, and the banner shown without them.
    Ref<Object> halfTimeBox, coach, banner;
    Ref<Object> continueButton;
    /// Inside the advertisement's box.
    Ref<NativeAdHolder> nativeAdHolder;

    void ContinueOnClick();

private:
    void OnEnable() override;
    Routine ShowAd();
    Routine ShowContinueButton(float secondsToWait);
    Routine ShowPlayers();
};

}  // namespace dunkora
