#include "platform/text/Font.h"

#include <algorithm>

#include "platform/scene/Services.h"
#include "platform/text/Strings.h"
#include "platform/text/Typefaces.h"

namespace dunkora {
namespace {

constexpr float kLineSpacing = 1.2f;
/// Wrapped text is tried at ever smaller sizes, each this share of the last, down to this share of the first.
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestWrapped = 0.3f;

/// Where a line may end: the text before `end` stays on it, and the next line starts at `next`.
struct Break {
    std::size_t end = 0;
    std::size_t next = 0;
};

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

/// A run of spaces gives way to the break. A slash, a backslash or a hyphen stays at the end of its line, so that a
/// path or a compound word is not changed by wrapping; it gives a break only between two other letters. A hyphen
/// gives none before a digit, which would part a minus from its number, nor in a path, where it would read as added.
std::optional<Break> BreakAt(std::string_view paragraph, std::size_t at) {
    const char c = paragraph[at];
    if (c == ' ') {
        std::size_t next = at;
        while (next < paragraph.size() && paragraph[next] == ' ') ++next;
        return Break{at, next};
    }
    if (at == 0 || at + 1 >= paragraph.size() || paragraph[at - 1] == ' ' || paragraph[at + 1] == ' ')
        return std::nullopt;
    if (IsSeparator(c)) return Break{at + 1, at + 1};
    if (c != '-' || (paragraph[at + 1] >= '0' && paragraph[at + 1] <= '9')) return std::nullopt;
    const std::size_t wordStart = paragraph.rfind(' ', at) + 1;  // 0 when there is no space before
    const std::string_view word = paragraph.substr(wordStart, paragraph.find(' ', at) - wordStart);
    if (std::ranges::any_of(word, IsSeparator)) return std::nullopt;
    return Break{at + 1, at + 1};
}

/// Widths are in ems. A word longer than `maxWidth` gets a line of its own.
std::vector<TextBlock::Line> BreakLines(std::string_view text, Font font, std::optional<float> maxWidth) {
    Typefaces& faces = PerLaunch<Typefaces>();
    std::vector<TextBlock::Line> lines;
    for (const std::string& paragraph : Split(text, '\n')) {
        const float whole = faces.Width(font, paragraph);
        if (!maxWidth || whole <= *maxWidth) {
            lines.push_back({paragraph, whole});
            continue;
        }
        // Each line runs to its last break that fits, or to its first if none does.
        std::size_t start = 0;
        std::optional<Break> fitting;
        float fittingWidth = 0;
        const auto endLine = [&] {
            lines.push_back({paragraph.substr(start, fitting->end - start), fittingWidth});
            start = fitting->next;
            fitting.reset();
        };
        for (std::size_t at = 0; at <= paragraph.size();) {
            const auto found = at == paragraph.size() ? Break{at, at} : BreakAt(paragraph, at);
            if (!found || found->end <= start) {
                at = found ? std::max(found->next, at + 1) : at + 1;
                continue;
            }
            const float width = faces.Width(font, paragraph.substr(start, found->end - start));
            if (fitting && width > *maxWidth) {
                endLine();
                continue;  // The same break again, measured from the new line's start.
            }
            fitting = found;
            fittingWidth = width;
            at = std::max(found->next, at + 1);
        }
        if (fitting) endLine();
    }
    return lines;
}

void SetSize(TextBlock& block, float size) {
    const float factor = size / block.size;
    for (TextBlock::Line& line : block.lines) line.width *= factor;
    block.capHeight *= factor;
    block.lineHeight *= factor;
    block.size = size;
}

/// By how much the block must shrink to fit; 1 if it does. A side of the room that is not above 0 sets no limit.
float FittingFactor(const TextBlock& block, Vec2 room) {
    float factor = 1;
    for (const int axis : {0, 1})
        if (room[axis] > 0 && block.Extent()[axis] > room[axis])
            factor = std::min(factor, room[axis] / block.Extent()[axis]);
    return factor;
}

}  // namespace

Vec2 TextBlock::Extent() const {
    if (lines.empty()) return {};
    return {std::ranges::max_element(lines, {}, &Line::width)->width,
            size + static_cast<float>(lines.size() - 1) * lineHeight};
}

TextBlock LayOutText(std::string_view text, const TextFit& fit) {
    if (text.empty() || !(fit.size > 0)) return {};
    Typefaces& faces = PerLaunch<Typefaces>();
    const Font font = fit.font == Font::Title && !faces.Covers(Font::Title, text) ? Font::Bold : fit.font;
    const bool wraps = fit.wrap && fit.room.x > 0;

    for (float size = fit.size;; size *= kShrinkStep) {
        const auto maxWidth = wraps ? std::optional(fit.room.x / size) : std::nullopt;
        TextBlock block{BreakLines(text, font, maxWidth), font, 1, faces.CapHeight(font), kLineSpacing};
        SetSize(block, size);
        const float factor = fit.shrink ? FittingFactor(block, fit.room) : 1;
        if (wraps && factor < kShrinkStep && size > fit.size * kSmallestWrapped) continue;
        SetSize(block, size * factor);
        return block;
    }
}

}  // namespace dunkora
