/*
 * Builds, applies and inverts 2D affine transforms, and rounds floats to integers without
 * overflow.
 */
#include "platform/Math.h"

#include <limits>

#include <glm/matrix.hpp>

namespace dunkora {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {glm::mat2(scale.x, 0, 0, scale.y), position};
    const float sin = std::sin(Radians(degrees));
    const float cos = std::cos(Radians(degrees));
    return {glm::mat2(Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y), position};
}

Bounds Affine::operator()(const Bounds& bounds) const {
    const Vec2 size = bounds.Size();
    // Adding the absolute extents of both transformed sides gives the enclosing size: a 4 by 2 box
    // turned by 90 degrees has sides (0, 4) and (-2, 0), so it becomes 2 by 4.
    return Bounds::Around((*this)(bounds.Centre()), glm::abs(linear[0] * size.x) + glm::abs(linear[1] * size.y));
}

Affine Affine::Inverse() const {
    // Besides zero, this catches subnormal, infinite and NaN determinants.
    if (!std::isnormal(glm::determinant(linear))) return {glm::mat2(0.f), {}};
    const glm::mat2 inverse = glm::inverse(linear);
    return {inverse, -(inverse * origin)};
}

int RoundHalfEven(float value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamped as a double because a float cannot hold the largest int exactly.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

}  // namespace dunkora
