#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class AudioSource;

/// The background of a match: the crowd's murmur and the squeak of shoes. The caller runs the routines.
class GameNoise final : public Component {
public:
    Ref<AudioSource> backgroundSqueaks;
    Ref<AudioSource> backgroundCrowd;

    /// Fades the crowd in from silence.
    Routine PlayBackgroundCrowd();
    void PauseBackgroundCrowd();
    void ResumeBackgroundCrowd();

    /// Starts the squeaks once the tip-off is over.
    Routine PlayBgSqueaks();
    void PauseBgSqueaks();

private:
    void Start() override;
    void Update() override;

    float originalCrowdVolume_ = 0;
    bool isFadingCrowdIn_ = false;
};

}  // namespace dunkora
