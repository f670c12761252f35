#pragma once

#include <string>

#include "platform/storage/TextTable.h"

namespace dunkora {

/// Stores a text from the back-end as a preference. A key that the game reads as a text, such as a name, gets it as it
/// is; any other gets a number if it is one, otherwise the text. A text that would wipe out a stored number or array is
/// logged and left out, so that a slip in the title data costs nobody their cash.
void StoreRemoteValue(const std::string& key, const std::string& text);

/// Stores the game's remote configuration. The entry "VAR_LIST" holds more of it, as `KEY=value;KEY=value`.
void StoreTitleData(const TextTable& titleData);

}  // namespace dunkora
