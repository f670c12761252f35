#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/render/Drawable.h"
#include "platform/text/Font.h"
#include "platform/text/Localization.h"

namespace dunkora {

/// A label in its object's rectangle. With no rectangle it is laid around the object's position, and never shrinks.
class Text final : public Drawable {
public:
    Font font = Font::Bold;
    /// The height of an em, in the object's units.
    float size = 28;
    /// One of the `Anchor` points.
    Vec2 alignment{0.5f, 0.5f};
    bool wrap = false;
    /// Makes the letters smaller until they fit the rectangle.
    bool shrinkToFit = true;
    /// Set the object's width, or its height, to the text's; for use in layouts.
    bool fitWidth = false;
    bool fitHeight = false;
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    Vec2 shadowOffset{};
    Color shadowColor = kClear;

    /// Shows `text` as it is.
    void SetText(std::string text);
    void SetTerm(Term term);
    /// `modify` edits each translation as it is applied, to fill in a placeholder. It runs for the present term when
    /// the label is next shown, for every term set later, and again whenever the label is enabled.
    void SetModifier(std::function<void(std::string&)> modify);

    const std::string& Shown() const;
    /// Empty for a plain text.
    const std::string& TermKey() const { return term_.key; }
    /// The room that the letters take, and their size after shrinking.
    Vec2 Extent() const;
    float DrawnSize() const;

    void Draw(Painter& painter, const Bounds& rect) const override;

private:
    void OnEnable() override;
    void LateUpdate() override;
    void FitSize() override;
    const TextBlock& Block(Vec2 room) const;

    Term term_;
    std::function<void(std::string&)> modify_;
    mutable std::string shown_;
    mutable bool untranslated_ = false;
    mutable std::optional<TextFit> blockFit_;
    mutable TextBlock block_;
};

}  // namespace dunkora
