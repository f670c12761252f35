#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class Text;

/// Counts down, by the server's clock, to the season's cut-off: five minutes before the reset, so that the last match
/// ends in time. Past it no more matches may be started. Shows nothing while no season is known.
class TimeUntilLeaderboardReset final : public Component {
public:
    Ref<Text> label;
    /// Empty on the last day.
    Ref<Text> days;
    Ref<Text> hrMinSec;
    /// Both optional. Past the cut-off the first is shown and the second is sent "DisableButton".
    Ref<Object> objectToShowWhenLeaderboardIsOver;
    Ref<Object> playButton;

    void UpdateDisplay();

private:
    void OnEnable() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void ClearTime();

    float updateTimer_ = 0;
};

}  // namespace dunkora
