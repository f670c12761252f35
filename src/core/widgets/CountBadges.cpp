/*
 * Shows a number in a bubble, with the shared display in CountBadge and the source of the number
 * in each subclass's Count.
 */
#include "core/widgets/CountBadges.h"

#include "ads/model/VideoCounters.h"
#include "platform/scene/Object.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"

namespace dunkora {

CountBadge::CountBadge() {
    Listen("UpdateNum", [this] { UpdateNum(); });
}

void CountBadge::UpdateNum() {
    const int count = Count();
    // A negative count is treated like zero.
    bg->SetActive(count > 0);
    num->SetText(count > 0 ? std::to_string(count) : "");
}

int NumGoldVidsIcon::Count() const {
    return VideoCounters::GetNumGoldVids();
}

int NumItemIcon::Count() const {
    return Use<Preferences>().GetInt(playerPref);
}

}  // namespace dunkora
