#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Device.h"

namespace dunkora {

/// What each event of a match feels like in the hand. Nothing is felt while vibration is switched off.
class GameVibrations final : public Component {
public:
    static inline Ref<GameVibrations> instance;
    static Ref<GameVibrations> Instance() { return instance; }

    void PlayMadeDunk() const { Vibrate(); }
    void PlayEndGame() const { Vibrate(); }
    void PlayHitBackBoard() const { Play(Haptic::Selection); }
    void PlayTipped() const { Play(Haptic::MediumImpact); }
    void PlayBigBlock() const { Play(Haptic::HeavyImpact); }
    void PlayHitHoop() const { Play(Haptic::LightImpact); }
    void PlayBounce(int bounceNum) const;
    void PlayBlockCatch() const { Play(Haptic::Failure); }
    void PlayStolen() const { Play(Haptic::Failure); }
    void PlayPutInPlayer() const { Play(Haptic::MediumImpact); }
    void PlayGotBall() const { Play(Haptic::LightImpact); }
    void PlayMadeThree() const { Play(Haptic::Success); }
    void PlayMadeLayup() const { Play(Haptic::Success); }
    void PlayMadeTwo() const { Play(Haptic::Success); }

    // For what happens outside a match.
    void Vibrate() const;
    void Play(Haptic kind) const;

    void Mute() { isMuted_ = true; }
    /// Only if the user has vibration switched on.
    void UnMute();

private:
    void Awake() override;
    void Start() override;

    bool isMuted_ = false;
};

}  // namespace dunkora
