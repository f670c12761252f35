/*
 * Splits an experience total into whole levels and a remainder, and draws the remainder as a bar
 * and a label.
 */
#include "core/hud/XpLevelBar.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/model/Currency.h"
#include "core/widgets/ProgressBar.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

constexpr float kSmallestFill = 0.05f;

}  // namespace

void XpLevelBar::OnEnable() {
    Show(Currency::GetCurrentXp());
}

void XpLevelBar::Show(int xp) {
    const int intoLevel = xp % Currency::kXpPerLevel;
    // The cast keeps the division from truncating to 0. The floor leaves a sliver of bar at a
    // level's start, while the label still reads 0.
    xpLevelBar->value = std::max(static_cast<float>(intoLevel) / Currency::kXpPerLevel, kSmallestFill);

    const std::string level = FormatThousands(Currency::GetXpLevelForXp(xp));
    xpLevelNum->SetText(level);
    if (xpLevelNum2) xpLevelNum2->SetText(level);
    currentXp->SetText(fmt::format("{}/{} XP", intoLevel, Currency::kXpPerLevel));
}

}  // namespace dunkora
