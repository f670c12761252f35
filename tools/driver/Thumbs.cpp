/*
 * Turns a wish to move or jump into touches of two fingers. Each finger remembers where it was
 * last put, so a touch is posted only when something changes.
 */
#include "driver/Thumbs.h"

#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace dunkora {
namespace {

/// Clear of the fingers that scripts use.
constexpr int kFirstFinger = 100;

// Fractions of the screen, as the person sees it.
constexpr float kLeftKey = 0.13f;
constexpr float kRightKey = 0.32f;
constexpr float kJumpKey = 0.84f;
constexpr float kFromNearEdge = 0.13f;

}  // namespace

// Each seat has two ids of its own: 100 and 101, 102 and 103, or 104 and 105. The jumper's id is
// taken from the mover's, so mover_ must stay declared first.
Thumbs::Thumbs(Seat seat) : seat_(seat), mover_{kFirstFinger + 2 * static_cast<int>(seat)}, jumper_{mover_.id + 1} {}

void Thumbs::Play(Intent intent) {
    mover_.Put(intent.move != 0 ? std::optional(Place(intent.move < 0 ? kLeftKey : kRightKey)) : std::nullopt);
    jumper_.Put(intent.jump ? std::optional(Place(kJumpKey)) : std::nullopt);
}

Vec2 Thumbs::Place(float across) const {
    switch (seat_) {
        // The side seats run along the height in opposite directions: kLeftKey (0.13) lies at 0.87
        // of it for Left and at 0.13 for Right.
        case Seat::Left: return Screen::Size() * Vec2(kFromNearEdge, 1 - across);
        case Seat::Right: return Screen::Size() * Vec2(1 - kFromNearEdge, across);
        case Seat::Alone: break;
    }
    return Screen::Size() * Vec2(across, kFromNearEdge);
}

void Thumbs::Finger::Put(std::optional<Vec2> place) {
    // Two empty places are equal as well. Past this test an empty `place` therefore means that
    // `at` holds one, which the lifting touch reports as its position.
    if (place == at) return;
    // Going straight from one move key to the other is Held: the finger slides over without
    // lifting.
    const TouchPhase phase = !place ? TouchPhase::Ended : at ? TouchPhase::Held : TouchPhase::Began;
    Input::Post(Touch{id, phase, place ? *place : *at});
    at = place;
}

}  // namespace dunkora
