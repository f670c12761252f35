#pragma once

#include <string_view>

namespace dunkora {

class Text;

/// Shows `term` on `label`. Without a touch screen, a term that speaks of thumbs is worded for the keyboard: the
/// language table holds that wording under the term followed by " (KEYS)".
void SetInstruction(Text& label, std::string_view term);

}  // namespace dunkora
