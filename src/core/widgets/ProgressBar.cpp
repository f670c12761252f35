/*
 * Paints the bar from back to front: track, groove, preview, fill and a sheen on the fill.
 */
#include "core/widgets/ProgressBar.h"

#include "platform/render/Painter.h"

namespace dunkora {
namespace {

constexpr float kBorder = 3;

}  // namespace

void ProgressBar::Draw(Painter& painter, const Bounds& rect) const {
    const Bounds groove = rect.Inset(kBorder);
    const float radius = groove.Size().y * 0.4f;
    // Caps the share, so a preview of 1.3 ends at the groove's right edge.
    const auto upTo = [&](float share) { return Bounds{groove.min, groove.At({std::min(share, 1.f), 1})}; };

    painter.FillRounded(rect, radius + kBorder, trackColor);
    painter.FillRounded(groove, radius, kWhite.WithAlpha(0.04f), kWhite.WithAlpha(0.12f));
    if (preview > value) painter.FillRounded(upTo(preview), radius, previewColor);
    // Written as a negation so that NaN stops here as well.
    if (!(value > 0)) return;

    const Bounds fill = upTo(value);
    painter.FillRounded(fill, radius, color);
    // A very short fill leaves nothing after the inset, and then gets no sheen.
    const Bounds sheen = Bounds{fill.At({0, 0.45f}), fill.max}.Inset(2);
    if (!sheen.IsEmpty()) painter.FillRounded(sheen, radius, kWhite.WithAlpha(0.4f), kWhite.WithAlpha(0.15f));
}

}  // namespace dunkora
