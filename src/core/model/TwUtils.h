#pragma once

#include <string>
#include <string_view>

namespace dunkora {

/// Tests of the screen's shape, and the storing of texts that come from the back-end.
class TwUtils {
public:
    /// No screen is treated as notched.
    static bool IsIosDeviceWithiPhoneXStyleScreen() { return false; }
    /// 3:2 or wider.
    static bool IsWideScreenDevice();
    /// 19:10 or wider.
    static bool IsSuperWideScreenDevice();

    /// Stores a non-zero decimal number as an integer and any other text, "0" included, as a string. Never mirrored.
    static void SaveToPrefIntOrString(const std::string& key, const std::string& valStr);
    static bool IsAnIntLargerThanZero(std::string_view valStr);
};

}  // namespace dunkora
