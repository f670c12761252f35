/*
 * Works out a direction of -1, 0 or 1 for each person every frame, from pointers first and keys
 * second, and hands it to the player's controller and the pad's look. With no input the direction
 * is 0, which is sent as well, so letting go stops the player.
 */
#include "match/controls/MoveButton.h"

#include "match/controls/Bindings.h"
#include "match/flow/GameController.h"
#include "match/player/PlayerController.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

/// `direction`, unless a key says otherwise.
int WithKeys(const KeySet& keys, int direction) {
    // Left wins when both keys are held.
    if (Input::KeyHeld(keys.left)) return -1;
    return Input::KeyHeld(keys.right) ? 1 : direction;
}

}  // namespace

void MoveButton::Update() {
    if (Time::Scale() == 0) return;
    gameController->twoPlayerMode ? DetectTwoPlayerMove() : DetectOnePlayerMove();
}

void MoveButton::DetectOnePlayerMove() {
    int direction = 0;
    for (const Touch& pointer : ReadPointers()) {
        const Vec2 at = pointer.position;
        // The pad's place divides left from right: x of 0.1 gives -1, 0.2 or 0.3 gives 1. With
        // several pointers in the quarter, the last one decides.
        if (at.x < 0.5f && at.y < 0.5f) direction = at.x < kMovePadPlace.x ? -1 : 1;
    }
    // For one person, keys count only while no finger is on the screen; a held mouse button does
    // not shut them out.
    Move(0, Input::Touches().empty() ? WithKeys(kOnePlayerKeys, direction) : direction);
}

void MoveButton::DetectTwoPlayerMove() {
    std::array<int, 2> directions{};
    for (const Touch& pointer : ReadPointers()) {
        const auto [player, across] = Seat(pointer);
        if (across < 0.5f) directions[player] = across < kTwoPlayerMovePadPlace.x ? -1 : 1;
    }
    for (const int player : {0, 1}) Move(player, WithKeys(kTwoPlayerKeys[player], directions[player]));
}

void MoveButton::Move(int player, int direction) {
    gameController->Controller(player).SetMove(static_cast<float>(direction));
    if (looks[player]) looks[player](direction);
}

}  // namespace dunkora
