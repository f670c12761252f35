#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Theme.h"
#include "scenes/kit/Widget.h"

namespace dunkora::kit {

/// A term to translate, or a text to show as it is.
using Words = std::variant<std::string, Term>;

struct LabelWidget : Handle<LabelWidget, Text> {
    using Handle::Handle;

    LabelWidget Coloured(Color color) const;
    LabelWidget Aligned(Vec2 anchor) const;
    /// For a rare size between the styles; the outline follows.
    LabelWidget WithTextSize(float size) const;
    /// Breaks the text into lines inside the rectangle it has been given.
    LabelWidget Wrapped() const;
};

/// One line, as wide as its text. Given a width, it shrinks its text to fit.
LabelWidget Label(Object& parent, const Words& words, const TextStyle& style = kBody);
/// Lines of that width, as tall as they need.
LabelWidget Paragraph(Object& parent, const Words& words, float width, const TextStyle& style = kBody);
/// A heading on a coloured plate, astride the parent's top edge.
LabelWidget Banner(Object& parent, const Words& words, float width, Color color = kBlue);
/// A small coloured pill as wide as its word: "ACTIVE", "RARE".
LabelWidget Tag(Object& parent, const Words& words, Color color);
/// A red tag on the parent's top right corner: "NEW", "!".
LabelWidget Badge(Object& parent, const Words& words);

struct AmountWidget : Handle<AmountWidget, Text> {
    Image& icon;
};

/// An icon and a number side by side, `height` tall. Cash and gold take their own colours.
AmountWidget Amount(Object& parent, std::string_view icon, const Words& words, float height = 48);

}  // namespace dunkora::kit
