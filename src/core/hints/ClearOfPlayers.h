#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace dunkora {

/// Fades a hint on the match's interface out while it lies over a player's figure. The interface is drawn in front of
/// the court, so the hint would otherwise hide the very player that it is teaching.
class ClearOfPlayers final : public Component {
public:
    /// What is drawn of each player, and all below it: the figure, not its shadow on the floor.
    std::vector<Ref<Object>> players;

private:
    void LateUpdate() override;
};

}  // namespace dunkora
