/*
 * Shows a character's stats as rounded numbers and as bar fills measured against one full-bar
 * value.
 */
#include "roster/players/PlayerStatsDisplay.h"

#include <algorithm>

#include "core/widgets/ProgressBar.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"

namespace dunkora {

void PlayerStatsDisplay::UpdateDisplay(const Player& player) const {
    for (int id = 0; id < Players::kNumStats; ++id) {
        const Row& row = rows[id];
        // A row with a bar must have its value text too.
        if (!row.bar) continue;
        const float value = player.GetStatByNum(id);
        row.value->SetText(FormatThousands(RoundHalfEven(value)));
        // A stat of 45 fills 0.75 of the bar; one of 70 stops at 1, though its number still reads
        // 70.
        row.bar->value = std::min(value / kTotalFillSize, 1.f);
        row.bar->preview = std::min(player.GetMaxStatByNum(id) / kTotalFillSize, 1.f);
    }
}

}  // namespace dunkora
