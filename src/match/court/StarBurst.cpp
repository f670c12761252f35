#include "match/court/StarBurst.h"

#include <array>
#include <utility>

#include "platform/render/Painter.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

struct Style {
    int stars;
    /// How far the fastest fly, and how wide each is, in world units.
    float reach;
    float size;
    /// Stars take the two in turn.
    std::array<Color, 2> colors;
};

constexpr Color kGold = Color::Hex(0xffd23a);
constexpr Color kFlame = Color::Hex(0xff7a24);
constexpr Color kSky = Color::Hex(0x6fd6ff);
constexpr Color kRival = Color::Hex(0xff5468);

/// In the order of `StarBurst::Kind`.
constexpr std::array<Style, 5> kStyles{{
    {10, 2.0f, 0.62f, {kGold, kWhite}},
    {16, 2.9f, 0.72f, {kGold, kSky}},
    {18, 3.1f, 0.8f, {kFlame, kGold}},
    {6, 1.4f, 0.5f, {kRival, kRival}},
    {10, 1.9f, 0.55f, {kRival, kWhite}},
}};

constexpr float kSeconds = 0.95f;
/// Over the whole burst.
constexpr float kDrop = 0.9f;
constexpr float kSpinDegrees = 260;
constexpr float kShareSpentGrowing = 0.1f;

}  // namespace

StarBurst::StarBurst(Sprite star) : star_(std::move(star)) {}

void StarBurst::Play(Kind kind) {
    playing_ = kind;
    seconds_ = 0;
}

void StarBurst::Update() {
    seconds_ += Time::Delta();
    if (seconds_ >= kSeconds) playing_.reset();
}

void StarBurst::Draw(Painter& painter, const Bounds&) const {
    if (!playing_) return;
    const Style& style = kStyles[static_cast<int>(*playing_)];
    const float t = seconds_ / kSeconds;
    const float flight = 1 - std::pow(1 - t, 4.f);
    const float scale = std::min(t / kShareSpentGrowing, 1 - t * t * t);

    for (int i = 0; i < style.stars; ++i) {
        // Every other star makes an inner ring, smaller and spinning the other way.
        const bool inner = i % 2 == 1;
        const float ring = inner ? 0.65f : 1;
        const float angle = kPi / 2 + 2 * kPi * i / style.stars;
        const Vec2 at = Vec2(std::cos(angle), std::sin(angle)) * style.reach * ring * flight - Vec2(0, kDrop * t * t);
        const float spin = (inner ? -kSpinDegrees : kSpinDegrees) * t;
        painter.Transformed(Affine::From(at, spin, Vec2(scale)))
            .DrawSprite(star_, Bounds::Around({}, Vec2(style.size * ring)), style.colors[inner]);
    }
}

}  // namespace dunkora
