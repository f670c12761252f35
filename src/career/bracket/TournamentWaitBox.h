#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class PlayButton;
class Text;

/// Counts down to a tournament's start while it is shown, then hides itself and frees the play button.
class TournamentWaitBox final : public Component {
public:
    /// Optional.
    Ref<PlayButton> playButton;
    Ref<Text> timeText;
    /// False while something besides the wait keeps the team out.
    bool unlocksPlay = true;
    /// For developers: counts down a short wait from the last `ResetDevTestTimestamp`.
    bool isDevTest = false;

    void SetSecondsToWait(int seconds);
    void ResetDevTestTimestamp();

private:
    void OnEnable() override;
    void Start() override;
    void CountSeconds();

    int secondsLeft_ = 0;
};

}  // namespace dunkora
