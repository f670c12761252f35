#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace dunkora {

using TextTable = std::map<std::string, std::string, std::less<>>;

/// Reads an optional, hand-edited JSON object as texts by key. Numbers give their digits, `true` and `false` give 1
/// and 0, and the members of an inner object are named "outer.inner". What makes no sense is logged and left out.
TextTable ReadTextTable(const std::filesystem::path& file);

}  // namespace dunkora
