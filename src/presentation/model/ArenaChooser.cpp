/*
 * Looks up the arena of each special game in the preferences, and falls back to a built-in number
 * when the stored one is zero or negative. The live event's name falls back likewise when it is
 * empty, while the sign's text is fixed.
 */
#include "presentation/model/ArenaChooser.h"

#include "platform/storage/Preferences.h"

namespace dunkora {
namespace {

int ConfiguredArena(std::string_view key, int usual) {
    const int arena = Use<Preferences>().GetInt(key);
    return arena > 0 ? arena : usual;
}

}  // namespace

int ArenaChooser::GetTutorialArena() {
    return ConfiguredArena("ARENA_TUT", 27);
}

int ArenaChooser::GetScrimmageArena() {
    return ConfiguredArena("ARENA_SCRIM", 25);
}

int ArenaChooser::GetMinnesotaArena() {
    return ConfiguredArena("ARENA_MINNESOTA", 73);
}

int ArenaChooser::GetLiveEventArena() {
    return ConfiguredArena("ARENA_LIVE", 48);
}

std::string ArenaChooser::GetLiveEventName() {
    const std::string name = Use<Preferences>().GetString(kLiveEventNameKey);
    return name.empty() ? "LIVE EVENT!" : name;
}

std::string ArenaChooser::GetSignText() {
    return "#BASKETBALL";
}

}  // namespace dunkora
