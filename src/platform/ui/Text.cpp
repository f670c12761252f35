/*
 * Holds a label's string and its laid-out block, and works out each when it is asked for. Setters
 * mark the term as untranslated or drop blockFit_; Shown then translates, and Block lays out again
 * if the fit has changed. Measuring and drawing both go through Block, so they agree on size and
 * line breaks as long as they pass the same room.
 */
#include "platform/ui/Text.h"

#include <utility>

#include "platform/render/Painter.h"
#include "platform/scene/Object.h"

namespace dunkora {

void Text::SetText(std::string text) {
    term_ = {};
    untranslated_ = false;
    if (text == shown_) return;
    shown_ = std::move(text);
    blockFit_.reset();
}

void Text::SetTerm(Term term) {
    if (term.key.empty()) return SetText({});
    term_ = std::move(term);
    untranslated_ = true;
    // A live label translates at once; another waits until it is enabled or its text is asked for.
    if (IsLive()) Shown();
}

void Text::SetModifier(std::function<void(std::string&)> modify) {
    modify_ = std::move(modify);
    // Starts again from the term, so the new modifier edits a fresh translation and not the former
    // one's result. A plain text has no key and stays as it is.
    untranslated_ = !term_.key.empty();
}

void Text::OnEnable() {
    untranslated_ = !term_.key.empty();
}

const std::string& Text::Shown() const {
    // The flag is cleared before the modifier runs, so a modifier that reads this label gets the
    // former text instead of recursing.
    if (std::exchange(untranslated_, false)) {
        std::string text = Localization::Translate(term_);
        if (modify_) modify_(text);
        // TextFit does not hold the string, so a changed text must drop the block itself.
        if (text != shown_) blockFit_.reset();
        shown_ = std::move(text);
    }
    return shown_;
}

// The reference is to block_, which a later call with another fit or text overwrites.
const TextBlock& Text::Block(Vec2 room) const {
    const std::string& text = Shown();
    // An axis that follows the text passes 0 for its room, so the layout doesn't depend on the
    // size it is about to set.
    const TextFit fit{font, size, {fitWidth ? 0 : room.x, fitHeight ? 0 : room.y}, wrap, shrinkToFit};
    if (blockFit_ != fit) {
        block_ = LayOutText(text, fit);
        blockFit_ = fit;
    }
    return block_;
}

Vec2 Text::Extent() const {
    return Block(object().Size()).Extent();
}

float Text::DrawnSize() const {
    return Block(object().Size()).size;
}

void Text::LateUpdate() {
    // Translated now rather than when drawn, so that a run without a display meets a missing term too.
    Shown();
    FitSize();
}

void Text::FitSize() {
    if (fitWidth) object().WithWidth(Extent().x);
    if (fitHeight) object().WithHeight(Extent().y);
}

void Text::Draw(Painter& painter, const Bounds& rect) const {
    const TextBlock& block = Block(rect.Size());
    if (block.lines.empty()) return;
    // Alignment 1 starts the block at the rectangle's top, 0 rests it on the bottom, and 0.5
    // starts a block 40 high 20 above the middle.
    const float top = rect.At(alignment).y + block.Extent().y * (1 - alignment.y);
    const auto drawLines = [&](Vec2 offset, Color ink, float outline) {
        // Capitals stand in the middle of their line.
        float baseline = top - (block.size + block.capHeight) / 2;
        for (const TextBlock::Line& line : block.lines) {
            const Vec2 start{rect.At(alignment).x - line.width * alignment.x, baseline};
            painter.DrawText(line.text, block.font, block.size, start + offset, ink, outline);
            baseline -= block.lineHeight;
        }
    };
    // Shadow and outline shrink with the letters: size 28 drawn at 14 halves both.
    const float shrunk = block.size / size;
    // Drawn back to front. The shadow takes the outline's width too, so it matches the outlined
    // letters, and the label's own alpha fades all three passes together.
    drawLines(shadowOffset * shrunk, shadowColor.WithAlpha(shadowColor.a * color.a), outlineWidth * shrunk);
    if (outlineWidth > 0) drawLines({}, outlineColor.WithAlpha(outlineColor.a * color.a), outlineWidth * shrunk);
    drawLines({}, color, 0);
}

}  // namespace dunkora
