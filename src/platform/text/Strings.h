#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dunkora {

/// With thousands separators: 12345 gives "12,345".
std::string FormatThousands(long long number);
/// A whole decimal number, with an optional sign and spaces around it.
std::optional<int> ParseInt(std::string_view text);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// Bytes that are not UTF-8 decode to U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// Characters, not bytes.
int CountCharacters(std::string_view text);

}  // namespace dunkora
