#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace dunkora {

/// A text with a letter that the title face lacks is set in `Bold`.
enum class Font { Title, Bold, Italic, Regular };

/// A text broken into lines and sized to a rectangle.
struct TextBlock {
    struct Line {
        std::string text;
        float width = 0;
    };

    std::vector<Line> lines;
    Font font = Font::Bold;
    float size = 0;
    /// The height of a capital letter, and from one baseline to the next.
    float capHeight = 0;
    float lineHeight = 0;

    Vec2 Extent() const;
};

/// What a text should be fitted to.
struct TextFit {
    Font font = Font::Bold;
    float size = 0;
    Vec2 room{};
    bool wrap = false;
    bool shrink = false;

    bool operator==(const TextFit&) const = default;
};

TextBlock LayOutText(std::string_view text, const TextFit& fit);

}  // namespace dunkora
