/*
 * Draws the arena backdrops in two passes: first the skins by index, twenty to a sheet, then two
 * chosen skins under each of three holiday settings. ShowArena fills a cell in both passes. The
 * holiday reaches the backdrop through the stored preferences, not through a parameter.
 */
#include <fmt/core.h>

#include "Sheets.h"
#include "Studio.h"
#include "core/model/PrefKeys.h"
#include "platform/render/Drawable.h"
#include "platform/storage/Preferences.h"
#include "presentation/arena/ArenaSkinUtilities.h"
#include "scenes/arena/ArenaBuilder.h"

namespace dunkora {
namespace {

constexpr int kArenasPerSheet = 20;
constexpr glm::ivec2 kCell{488, 292};
constexpr glm::ivec2 kLargeCell{968, 560};
// The 20 leaves room for the 18-pixel caption that SaveGrid adds to the cell.
constexpr Insets kAroundPicture{4, 4, 4, 20};

std::string ShowArena(Object& cell, int skin) {
    Object& window = cell.AddChild("Window").Stretched(kAroundPicture);
    window.Add<SortingGroup>().clips = true;
    BuildArenaBackdrop(window, skin, 0);
    return fmt::format("{}  {}", skin, ArenaSkinUtilities::LoadSkinFromIndex(skin).value().Description);
}

}  // namespace

void DrawArenaSheets(Studio& studio) {
    // Sheets are named after their first skin, as in arenas-00 and arenas-20.
    for (int first = 0; first < ArenaSkinUtilities::kNumSkins; first += kArenasPerSheet)
        studio.SaveGrid(fmt::format("arenas-{:02}", first), kArenasPerSheet, 4, kCell,
                        [first](Object& cell, int index) { return ShowArena(cell, first + index); });

    for (int holiday = 1; holiday <= 3; ++holiday) {
        Use<Preferences>().SetInt(prefs::kCurrentHoliday, holiday);
        studio.SaveGrid(fmt::format("arenas-holiday-{}", holiday), 2, 2, kLargeCell,
                        [](Object& cell, int index) { return ShowArena(cell, index == 0 ? 27 : 73); });
    }
    // Removed so that sheets drawn later in the same run don't pick up the last holiday.
    Use<Preferences>().DeleteKey(prefs::kCurrentHoliday);
}

}  // namespace dunkora
