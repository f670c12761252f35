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
    xpLevelBar->value = std::max(Currency::GetCurrentXpLevelProgress(), kSmallestFill);

    const std::string level = FormatThousands(Currency::GetCurrentXpLevel());
    xpLevelNum->SetText(level);
    if (xpLevelNum2) xpLevelNum2->SetText(level);
    currentXp->SetText(
        fmt::format("{}/{} XP", Currency::GetCurrentXp() % Currency::kXpPerLevel, Currency::kXpPerLevel));
}

}  // namespace dunkora
