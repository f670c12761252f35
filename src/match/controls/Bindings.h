#pragma once

#include <array>
#include <vector>

#include "platform/input/Input.h"

namespace dunkora {

/// One person's keys. The first jump key is the one shown on screen.
struct KeySet {
    Key left;
    Key right;
    std::array<Key, 2> jump;
};

inline constexpr KeySet kOnePlayerKeys{Key::Left, Key::Right, {Key::Space, Key::Up}};
/// For the person on the left and the one on the right.
inline constexpr std::array<KeySet, 2> kTwoPlayerKeys{{
    {Key::A, Key::D, {Key::Space, Key::W}},
    {Key::Left, Key::Right, {Key::Up, Key::Return}},
}};

/// Whether a key that moves a player or makes one jump went down this frame, of either person's keys or the one
/// person's. Other keys, such as the pause key, say nothing about what the player plays with.
bool PlayKeyPressed();

// Where the controls stand, as fractions of a person's part of the screen as that person sees it.
inline constexpr Vec2 kMovePadPlace{0.2f, 0.13f};
inline constexpr Vec2 kJumpButtonPlace{0.85f, 0.13f};
inline constexpr Vec2 kTwoPlayerMovePadPlace{0.25f, 0.15f};
inline constexpr Vec2 kTwoPlayerJumpButtonPlace{0.82f, 0.15f};
/// How much smaller one person's move pad and jump button are drawn, each about its place, while the keyboard is in
/// use.
inline constexpr float kQuietControlsScale = 0.6f;

/// This frame's fingers or, when there are none, the mouse while its button is down. Positions are fractions of the
/// screen.
std::vector<Touch> ReadPointers();

/// A pointer on a device that lies between two people, each at one end of it.
struct SeatedPointer {
    /// 0 for the person on the left.
    int player;
    /// From that person's left hand (0) to their right (1).
    float across;
};

SeatedPointer Seat(const Touch& pointer);

}  // namespace dunkora
