/*
 * Compares a decoration with the stored holiday once, on Start, so a later change of the setting
 * does not affect decorations already started.
 */
#include "presentation/look/HolidayItem.h"

#include "platform/scene/Object.h"
#include "platform/storage/Preferences.h"

namespace dunkora {

HolidayType HolidayItem::GetCurrentHoliday() {
    // The cast checks no range; an unknown number simply equals no named holiday.
    return static_cast<HolidayType>(Use<Preferences>().GetInt(kCurrentHolidayKey));
}

void HolidayItem::Start() {
    if (type != GetCurrentHoliday()) object().SetActive(false);
}

}  // namespace dunkora
