/*
 * Animates bulbs with a wave of light passing along a rectangle's edge, and a label that follows a
 * number. The bulbs are worked out afresh from the clock at each draw, while the label polls its
 * source on every update and touches the text when the number has changed.
 */
#include "zindle/board/CabinetEffects.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Tween.h"
#include "platform/render/Painter.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

constexpr float kBulbsPerWave = 4;
constexpr double kWavesPerSecond = 1.1;
constexpr Color kSocket = Color::Hex(0x7a3208);
constexpr Color kUnlitBulb = Color::Hex(0xe08a1e);
constexpr Color kLitBulb = Color::Hex(0xfffdeb);

constexpr float kBumpScale = 1.35f;
constexpr float kBumpSeconds = 0.35f;

void DrawBulb(Painter& painter, Vec2 centre, float radius, float brightness) {
    painter.FillCircle(centre, radius * 1.3f, kSocket);
    painter.FillCircle(centre, radius, kUnlitBulb.Mixed(kLitBulb, brightness));
    const Color glow = kLitBulb.WithAlpha(0.55f * brightness);
    painter.FillRounded(Bounds::Around(centre, Vec2(radius * 3.4f)), radius * 1.7f, glow, glow, radius * 1.6f);
}

}  // namespace

void ChaserLights::Draw(Painter& painter, const Bounds& rect) const {
    const Vec2 corners[] = {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight, Anchor::BottomLeft};
    // The remainder is taken in double, so the phase stays precise after a long run, when a float
    // clock would be too coarse.
    auto phase = static_cast<float>(std::fmod(Time::Now() * kWavesPerSecond, 1.0));
    for (int side = 0; side < 4; ++side) {
        const Vec2 from = rect.At(corners[side]), to = rect.At(corners[(side + 1) % 4]);
        // A side of 262 at spacing 28 rounds to 9 gaps, so it gets 8 bulbs about 29.1 apart. The
        // spacing must be above zero.
        const int count = RoundHalfEven(glm::distance(from, to) / spacing_);
        // The corners are round, and have no bulb.
        for (int bulb = 1; bulb < count; ++bulb, phase -= 1 / kBulbsPerWave) {
            // Phase 0 gives 1.4, cut to full brightness; a quarter wave away gives 0.4, and half a
            // wave gives -0.6, cut to dark. The phase carries on from side to side, so the wave
            // does not restart at corners.
            const float brightness = std::clamp(0.4f + std::cos(2 * kPi * phase), 0.f, 1.f);
            DrawBulb(painter, glm::mix(from, to, float(bulb) / float(count)), radius_, brightness);
        }
    }
}

void BalanceReadout::Update() {
    const int balance = read_();
    if (balance == shown_) return;
    // Tests whether a value has been shown yet, not whether it was zero: the first reading appears
    // without a bump, and a change from 0 to 5 gets one.
    if (shown_) Tween::Scale(object().Scaled(kBumpScale), {1, 1}, kBumpSeconds).With(Ease::OutBack);
    shown_ = balance;
    object().Get<Text>()->SetText(FormatThousands(balance));
}

}  // namespace dunkora
