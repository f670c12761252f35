#pragma once

#include <cstdint>
#include <random>

#include "driver/Thumbs.h"
#include "platform/scene/Ref.h"

namespace dunkora {

class Ball;
class PlayerController;

/// Plays one side like a practised person: it watches the court, changes its mind a few times a second and times its
/// shots well but not perfectly. It only looks at the game; what it wants goes in through `Thumbs`.
class Bot {
public:
    /// It has dice of its own, so that it leaves the game's alone.
    Bot(const PlayerController& player, std::uint32_t seed);

    /// Call once a frame.
    Intent Think(float dt);

private:
    enum class Plan { Drive, StepBack, Shoot };

    Intent Decide();

    Intent Attack();
    void RevisePlan();
    Intent HoldShot() const;
    Intent StartShot();
    /// How far in front the defender stands; negative when beaten or absent.
    float DefenderAhead() const;

    Intent Defend() const;
    bool CanSteal() const;
    int RunThroughHolder() const;

    Intent Chase(const Ball& ball) const;
    bool ShouldJumpFor(const Ball& ball) const;
    Intent FollowLesson() const;

    /// A fresh press, which may need a release first.
    bool Press() const { return !intent_.jump; }
    int Toward(float x, float tolerance) const;
    int Forward() const;
    float Between(float low, float high);

    Ref<const PlayerController> me_;
    std::minstd_rand dice_;
    Intent intent_;
    float untilNextThought_ = 0;

    bool hadBall_ = false;
    Plan plan_ = Plan::Drive;
    float planTime_ = 0;
    /// How long it will drive at the defender before it steps back.
    float patience_ = 0;
    /// The vertical speed at which it lets this shot go.
    float releaseSpeed_ = 0;
};

}  // namespace dunkora
