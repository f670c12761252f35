#pragma once

namespace dunkora {

/// The wait for a recurring free reward. Its end is stored and mirrored under `key`, so it runs on between launches.
struct Cooldown {
    const char* key;

    void Start(int seconds) const;
    /// Negative once the time has passed.
    int SecondsLeft() const;
    /// True from two seconds early, so a countdown label that reaches zero always finds the reward ready.
    bool IsOver() const;
};

}  // namespace dunkora
