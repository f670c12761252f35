/*
 * Draws falling paper without storing any piece: only the elapsed time is kept, and Draw works out
 * each place afresh. The time is unscaled, so the paper falls at the same pace when game time is
 * slowed.
 */
#include "presentation/effects/Confetti.h"

#include <random>

#include "platform/render/Painter.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

constexpr Color kPaper[] = {Color::Hex(0xffc929), Color::Hex(0xff6018), Color::Hex(0x3bb0f7),
                            Color::Hex(0x52d060), Color::Hex(0xf46ab8), kWhite};
constexpr Vec2 kPieceSize{18, 11};
constexpr float kSway = 26;
// In heights of the rectangle a second.
constexpr float kSlowestFall = 0.22f;
constexpr float kFastestFall = 0.46f;
constexpr float kLongestHeadStart = 0.9f;

}  // namespace

void Confetti::Update() {
    seconds_ += Time::UnscaledDelta();
}

void Confetti::Draw(Painter& painter, const Bounds& rect) const {
    // The same draws every frame: a piece's place follows from its number and the time alone.
    std::minstd_rand dice;
    const auto between = [&dice](float low, float high) { return std::uniform_real_distribution(low, high)(dice); };

    // Widened by a piece's length, so that pieces enter and leave beyond the rectangle's edges.
    const Bounds sky = rect.Inset(-kPieceSize.x);
    for (int i = 0; i < pieces_; ++i) {
        const float across = between(0, 1);
        const float wait = between(0, kLongestHeadStart);
        const float fallen = seconds_ * between(kSlowestFall, kFastestFall) - wait;
        const float flutter = seconds_ * between(2, 5) + static_cast<float>(i);
        // Skipped only after all four draws. Leaving sooner would shift the numbers of every later
        // piece, which would jump once this one began to fall.
        if (fallen < 0) continue;

        // The remainder sends a piece back to the top: at 1.3 heights fallen it is 0.3 of the way
        // down again.
        const Vec2 place = sky.At({across, 1 - std::fmod(fallen, 1.f)}) + Vec2(kSway * std::sin(flutter), 0);
        const Vec2 tumble{1, 0.6f + 0.4f * std::cos(2.3f * flutter)};
        painter.Transformed(Affine::From(place, Degrees(flutter), tumble))
            .FillRounded(Bounds::Around({}, kPieceSize), 2, kPaper[i % std::ssize(kPaper)] * color);
    }
}

}  // namespace dunkora
