#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>

namespace dunkora {

/// A point or a direction. The y axis points up everywhere: in the world, on a canvas and on the screen.
using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * kPi / 180;
}

constexpr float Degrees(float radians) {
    return radians * 180 / kPi;
}

inline bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

/// An upright rectangle.
struct Bounds {
    Vec2 min{};
    Vec2 max{};

    static Bounds Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    /// The point at `fraction` of the way from `min` to `max`.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    Bounds Inset(float by) const { return {min + by, max - by}; }
    Bounds Moved(Vec2 by) const { return {min + by, max + by}; }
    Bounds Intersection(const Bounds& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Bounds&) const = default;
};

/// Scale, rotation and translation, composed like matrices: `(a * b)(p)` is `a(b(p))`.
struct Affine {
    glm::mat2 linear{1.f};
    Vec2 origin{};

    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator()(Vec2 point) const { return linear * point + origin; }
    /// The smallest upright rectangle around the transformed one.
    Bounds operator()(const Bounds& bounds) const;
    Affine operator*(const Affine& inner) const { return {linear * inner.linear, (*this)(inner.origin)}; }
    /// A transform flattened to no area inverts to one that maps everything to the origin.
    Affine Inverse() const;
    /// How long the two unit axes become; never negative.
    Vec2 Scale() const { return {glm::length(linear[0]), glm::length(linear[1])}; }
};

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Mixed(Color to, float t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// A colour's channel as a byte, 0 to 255.
constexpr std::uint8_t ChannelByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// The nearest whole number, halves going to the even neighbour (2.5 gives 2, 7.5 gives 8). Saturates; NaN gives 0.
int RoundHalfEven(float value);

}  // namespace dunkora
