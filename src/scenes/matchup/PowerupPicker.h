#pragma once

#include "platform/scene/Object.h"

namespace dunkora {

/// Fills `shelf` with the power-ups and the start button, and puts the coach's help on `canvas`.
void BuildPowerupPicker(Object& shelf, Object& canvas, Object& matchup);

}  // namespace dunkora
