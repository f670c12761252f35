#pragma once

namespace dunkora {

class Player;

/// Opens the main menu's upgrade page on that player, with a way back to the present tab.
void GoToUpgradeScreenFor(const Player& player);

}  // namespace dunkora
