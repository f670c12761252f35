/*
 * Sorts screens by aspect ratio and stores numeric text as an integer preference.
 */
#include "core/model/TwUtils.h"

#include "platform/render/Screen.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Strings.h"

namespace dunkora {
namespace {

constexpr float kWideAspect = 1.5f;
constexpr float kSuperWideAspect = 1.9f;

}  // namespace

bool TwUtils::IsWideScreenDevice() {
    return Screen::Aspect() >= kWideAspect;
}

bool TwUtils::IsSuperWideScreenDevice() {
    return Screen::Aspect() >= kSuperWideAspect;
}

void TwUtils::SaveToPrefIntOrString(const std::string& key, const std::string& valStr) {
    // Text that fails to parse falls back to 0, which sends it down the string branch along with
    // "0"; "12" is stored as the integer 12.
    if (const int value = ParseInt(valStr).value_or(0); value != 0) {
        Use<Preferences>().SetInt(key, value);
    } else {
        Use<Preferences>().SetString(key, valStr);
    }
}

bool TwUtils::IsAnIntLargerThanZero(std::string_view valStr) {
    return ParseInt(valStr).value_or(0) > 0;
}

}  // namespace dunkora
