#include "platform/text/Font.h"

#include "platform/scene/Services.h"
#include "platform/text/Strings.h"
#include "platform/text/Typefaces.h"

namespace dunkora {
namespace {

constexpr float kLineSpacing = 1.2f;
/// Wrapped text is tried at ever smaller sizes, each this share of the last, down to this share of the first.
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestWrapped = 0.3f;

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
        lines.emplace_back();
        for (const std::string& word : Split(paragraph, ' ')) {
            const bool first = lines.back().text.empty();
            const std::string longer = first ? word : lines.back().text + ' ' + word;
            if (const float width = faces.Width(font, longer); first || width <= *maxWidth)
                lines.back() = {longer, width};
            else
                lines.push_back({word, faces.Width(font, word)});
        }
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
