#pragma once

#include <string_view>

namespace dunkora {

class Driver;

/// Carries out one line of a script, as docs/playtest.md describes them. Throws if it fails.
void RunLine(Driver& driver, std::string_view text);

}  // namespace dunkora
