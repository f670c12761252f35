#pragma once

#include <string>
#include <string_view>

namespace dunkora {

/// UTF-8 text in capitals, accented and Cyrillic letters included, whatever the user's locale.
std::string ToUpper(std::string_view text);

}  // namespace dunkora
