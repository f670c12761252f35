#pragma once

#include <functional>

namespace dunkora {

class Driver;
class GameController;

inline constexpr double kLongestAutoplay = 900;

/// Has the bot play the running match by touch, through the tutorial and the breaks, until the scene changes. In a
/// two-player match a second bot takes the other side. `watch` sees every frame of the match.
void Autoplay(Driver& driver, double seconds = kLongestAutoplay,
              const std::function<void(const GameController&)>& watch = {});

/// Launches straight into a round of a tournament, with the roster that is stored.
GameController& LaunchMatch(Driver& driver, int tournament, int round);

}  // namespace dunkora
