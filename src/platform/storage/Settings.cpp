/*
 * Reads the settings once, at construction, and answers from memory; a key present with an empty
 * text hides the fallback.
 */
#include "platform/storage/Settings.h"

namespace dunkora {

Settings::Settings(const std::filesystem::path& dataFolder) : values_(ReadTextTable(dataFolder / "settings.json")) {}

std::string Settings::Text(std::string_view key, std::string_view fallback) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? std::string(fallback) : entry->second;
}

}  // namespace dunkora
