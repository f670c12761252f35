#pragma once

#include <array>

#include "roster/model/Players.h"
#include "roster/players/PlayerDetails.h"
#include "scenes/kit/Kit.h"

namespace dunkora {

struct StatLook {
    const char* term;
    const char* icon;
    Color color;
};

/// By stat id.
inline constexpr std::array<StatLook, Players::kNumStats> kStatLooks{{
    {"SIZE", "size", Color::Hex(0xb583ff)},
    {"SPEED", "speed", kit::kGold},
    {"CONTESTING", "jump", kit::kGreen},
    {"SHOOTING", "shooting", Color::Hex(0xff8a3d)},
    {"DEFENSE", "defense", kit::kBlue},
}};

// The parts of a player's panel. Each builder wires its part to `details` and leaves the placing to the caller.

/// The figure, about `height` tall, in a pool of light. It stands on the returned object's position.
Object& AddFigure(Object& parent, PlayerDetails& details, float height);
kit::LayoutWidget AddStars(Object& parent, PlayerDetails& details, float height);
/// The stat total over its maximum.
kit::LayoutWidget AddAbility(Object& parent, PlayerDetails& details, float height);
/// A column of the five stats. Rows lower than 50 go without the stats' names.
kit::LayoutWidget AddStatRows(Object& parent, PlayerDetails& details, Vec2 rowSize);
kit::ButtonWidget AddUpgradeButton(Object& parent, PlayerDetails& details);

/// A dark outline of a player with a plus, for a place in the team that is still to be filled.
Object& BuildVacancy(Object& parent);

}  // namespace dunkora
