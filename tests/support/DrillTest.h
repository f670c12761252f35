#pragma once

#include <optional>

#include "driver/Autoplay.h"
#include "driver/Drill.h"
#include "match/player/SprintBar.h"
#include "support/GameTest.h"

namespace dunkora {

/// The court of the first tournament's first match, with both players under the test's orders.
class DrillTest : public GameTest {
protected:
    void SetUp() override { EnterCourt(); }

    void EnterCourt() {
        game = LaunchMatch(*this, 0, 1);
        drill.emplace(static_cast<Driver&>(*this), *game);
        user = drill->user;
        computer = drill->computer;
    }

    /// Empties the bar within a frame or two.
    void Tire(PlayerController& player) {
        const auto drained = [&] {
            player.sprintBar->generate = -1000;
            return player.sprintBar->isTired;
        };
        ASSERT_TRUE(RunUntil(drained, 1));
    }

    Ref<GameController> game;
    std::optional<Drill> drill;
    Ref<PlayerController> user, computer;
};

}  // namespace dunkora
