/*
 * Capitalises by decoding UTF-8 to code points, mapping them one by one through a locale and
 * encoding the result. A letter maps to exactly one letter, so the number of code points stays the
 * same.
 */
#include "platform/text/Case.h"

#include <locale>
#include <stdexcept>

#include "platform/text/Strings.h"

namespace dunkora {
namespace {

/// A system without the Unicode locale still capitalises ASCII.
std::locale UnicodeLocale() {
    try {
        return std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

}  // namespace

std::string ToUpper(std::string_view text) {
    static const std::locale locale = UnicodeLocale();
    std::u32string letters = DecodeUtf8(text);
    for (char32_t& letter : letters) letter = static_cast<char32_t>(std::toupper(static_cast<wchar_t>(letter), locale));
    return EncodeUtf8(letters);
}

}  // namespace dunkora
