#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

enum class HolidayType { None, Halloween, Easter, Christmas };

/// A seasonal decoration: it leaves the scene unless its holiday is the current one.
class HolidayItem : public Component {
public:
    static constexpr char kCurrentHolidayKey[] = "CURRENT_HOLIDAY";

    explicit HolidayItem(HolidayType holiday = HolidayType::None) : type(holiday) {}

    HolidayType type;

    /// Set by the remote configuration, so it may be none of the known holidays.
    static HolidayType GetCurrentHoliday();

private:
    void Start() override;
};

}  // namespace dunkora
