#pragma once

#include <string>

#include "platform/storage/Preferences.h"

namespace dunkora {

/// The arenas and names of the special games. The remote configuration can change each of them.
class ArenaChooser {
public:
    static inline const TextKey kLiveEventNameKey = TextKey::Declare("LIVE_EVENT_NAME");

    static int GetTutorialArena();
    static int GetScrimmageArena();
    /// The first tournament's.
    static int GetMinnesotaArena();
    static int GetLiveEventArena();
    static std::string GetLiveEventName();
    static std::string GetSignText();
};

}  // namespace dunkora
