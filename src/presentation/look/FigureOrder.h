#pragma once

#include <string_view>

/// Back-to-front order of the figures and the ball, all within `SortingLayer::Default`.
namespace dunkora::figure_order {

/// Each player has a band of orders to itself. The user's is in front, and a loose ball is drawn in it too.
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kPlayer2 = "Player2";
/// Behind both lie a ball that drops through a hoop, and over it the net and the ring's front.
inline constexpr std::string_view kInHoop = "InHoop";
inline constexpr int kHoopFront = 80;

/// Places within a band. The ball passes between the head and the near hand, so that it looks held.
enum Place {
    kTrail,
    kHairBehind,
    kFarArm,
    kFarLeg,
    kFarShorts,
    kNearLeg,
    kNearShorts,
    kTorso,
    kNearArm,
    kHead,
    kBall,
    kNearHand,
};

constexpr int Of(std::string_view band, Place place) {
    return (band == kInHoop ? 60 : band == kPlayer2 ? 100 : 120) + place;
}

}  // namespace dunkora::figure_order
