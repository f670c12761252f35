/*
 * Turns numbers into text and back, trims, splits and rewrites strings, and converts between UTF-8
 * bytes and whole characters. Decoding eats its input from the front, one character for each call
 * to TakeCharacter, until none is left, and counting goes through it too. Nothing here keeps state
 * between calls.
 */
#include "platform/text/Strings.h"

#include <bit>
#include <charconv>

#include <fmt/format.h>

namespace dunkora {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// By the length of a UTF-8 sequence, the lowest character that needs so many bytes.
constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

// Needs non-empty text and takes at least one byte from it, so the loop in DecodeUtf8 ends.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    // For C3 A9 the lead leaves 0xC3 & 0x1F = 3, and 3 << 6 | 0x29 makes 0xE9.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text and starts the next character: E2 82
        // 41 gives U+FFFD, then 'A'.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < kLowestOfLength[length] || character > 0x10FFFF || surrogate ? kReplacement : character;
}

}  // namespace

std::string FormatThousands(long long number) {
    std::string text = fmt::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // -123456 gets a comma at 4 and stops at 1, so none follows the sign.
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus; "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// The result points into the caller's characters and lives no longer than they do.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position, so the loop below would not end.
    if (from.empty()) return text;
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        int length = 4;
        while (character < kLowestOfLength[length]) --length;
        // The cast keeps only the low byte: 0xFF00 >> 2 is 0x3FC0, which gives the lead 0xC0.
        const unsigned lead = length == 1 ? 0 : 0xFF00 >> length;
        bytes += static_cast<char>(lead | character >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return bytes;
}

int CountCharacters(std::string_view text) {
    return static_cast<int>(DecodeUtf8(text).size());
}

}  // namespace dunkora
