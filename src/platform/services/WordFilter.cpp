/*
 * Replaces listed words in a text with stars. The constructor loads the words in folded form;
 * `Mask` searches a folded copy of the text and writes the stars into the unfolded one.
 */
#include "platform/services/WordFilter.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "platform/storage/Assets.h"
#include "platform/text/Case.h"
#include "platform/text/Strings.h"

namespace dunkora {
namespace {

struct Range {
    char32_t first;
    char32_t last;

    constexpr bool Holds(char32_t c) const { return first <= c && c <= last; }
};

/// The Latin and Cyrillic alphabets of the listed languages.
constexpr std::array kLetters = {Range{U'A', U'Z'}, Range{U'a', U'z'}, Range{U'À', U'Ö'},
                                 Range{U'Ø', U'ö'}, Range{U'ø', U'ž'}, Range{U'Ѐ', U'џ'}};

/// One letter for each of the text's. Turkish has two capital I's, which other keyboards cannot tell apart.
std::u32string Folded(std::string_view text) {
    // `Mask` uses positions in this result as positions in the decoded text, so folding must not
    // change the number of code points.
    return DecodeUtf8(ReplaceAll(ToUpper(text), "İ", "I"));
}

bool IsLetter(char32_t c) {
    return std::ranges::any_of(kLetters, [c](Range range) { return range.Holds(c); });
}

// One non-letter on either side is enough. Chinese characters are not in `kLetters`, so every
// position next to one is a boundary.
bool IsWordBoundary(std::u32string_view text, std::size_t at) {
    return at == 0 || at == text.size() || !IsLetter(text[at - 1]) || !IsLetter(text[at]);
}

}  // namespace

WordFilter::WordFilter() {
    // A missing folder makes the iterator throw, and construction fails with it.
    for (const auto& list : std::filesystem::directory_iterator(Assets::Path("data/bad-words"))) {
        for (const auto& line : Split(ReadFile(list.path()).value_or(""), '\n')) {
            if (const auto word = Trim(line); !word.empty()) words_.push_back(Folded(word));
        }
    }
}

std::string WordFilter::Mask(std::string_view text) const {
    std::u32string masked = DecodeUtf8(text);
    const std::u32string folded = Folded(text);
    for (const auto& word : words_) {
        // Stars never reach `folded`, so words that overlap one already masked are still found.
        for (auto at = folded.find(word); at != std::u32string::npos; at = folded.find(word, at + 1)) {
            if (IsWordBoundary(folded, at) && IsWordBoundary(folded, at + word.size())) {
                masked.replace(at, word.size(), word.size(), U'*');
            }
        }
    }
    return EncodeUtf8(masked);
}

}  // namespace dunkora
