#pragma once

#include "platform/scene/Services.h"

namespace dunkora {

/// Which of the two programs the board is running in.
struct ZindleMode {
    /// Prizes for zindles, inside the main game. The stand-alone loader clears it, which makes the board a score game.
    bool dunkoraBuild = true;
};

inline bool IsDunkoraBuild() {
    return PerLaunch<ZindleMode>().dunkoraBuild;
}

}  // namespace dunkora
