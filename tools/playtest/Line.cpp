/*
 * Splits a script's line into words when it is constructed, then hands them out in order, as text
 * or converted to numbers. A line that ends too soon or a word of the wrong kind throws a
 * PlayFailure.
 */
#include "playtest/Line.h"

#include <charconv>

#include "driver/Driver.h"
#include "platform/text/Strings.h"

namespace dunkora {

Line::Line(std::string_view text) {
    // `tap "Go # 1" 5#now` gives `tap`, then `Go # 1` marked as quoted, then `5`: outside quotes a
    // # ends the line, even right after a word.
    for (text = Trim(text); !text.empty() && !text.starts_with('#'); text = Trim(text)) {
        const bool quoted = text.starts_with('"');
        if (quoted) text.remove_prefix(1);
        // An unquoted word may run to the end of the text, so a failed search is cut down to its
        // size; npos can then only mean a missing closing quote.
        const std::size_t end = quoted ? text.find('"') : std::min(text.find_first_of(" \t#"), text.size());
        if (end == std::string_view::npos) throw PlayFailure("a quotation is not closed");
        words_.push_back({std::string(text.substr(0, end)), quoted});
        text.remove_prefix(quoted ? end + 1 : end);
    }
}

std::string Line::Word() {
    if (IsEmpty()) throw PlayFailure("the line ends too soon");
    return words_[next_++].text;
}

int Line::Integer() {
    const std::string word = Word();
    if (const auto number = ParseInt(word)) return *number;
    throw PlayFailure("\"" + word + "\" is not a whole number");
}

double Line::Number() {
    const std::string word = Word();
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // from_chars stops at the first character it cannot use, so the test of `end` is what rejects
    // `5x`. It also accepts `inf` and `nan`, which the last test turns away.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
        throw PlayFailure("\"" + word + "\" is not a number");
    return number;
}

}  // namespace dunkora
