/*
 * Evaluates easing curves and finds them by name, both from one table in which a curve's position
 * is its enumerator's value.
 */
#include "platform/animation/Ease.h"

#include <algorithm>
#include <iterator>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace dunkora {
namespace {

struct Curve {
    std::string_view name;
    float (*height)(const float&);
};

/// In the order of `Ease`.
constexpr Curve kCurves[] = {
    {"Linear", glm::linearInterpolation<float>},
    {"InSine", glm::sineEaseIn<float>},
    {"OutSine", glm::sineEaseOut<float>},
    {"InOutSine", glm::sineEaseInOut<float>},
    {"InQuad", glm::quadraticEaseIn<float>},
    {"OutQuad", glm::quadraticEaseOut<float>},
    {"InOutQuad", glm::quadraticEaseInOut<float>},
    {"InCubic", glm::cubicEaseIn<float>},
    {"OutCubic", glm::cubicEaseOut<float>},
    {"InOutCubic", glm::cubicEaseInOut<float>},
    {"InExpo", glm::exponentialEaseIn<float>},
    {"OutExpo", glm::exponentialEaseOut<float>},
    {"InOutExpo", glm::exponentialEaseInOut<float>},
    {"InBack", glm::backEaseIn<float>},
    {"OutBack", glm::backEaseOut<float>},
    {"InOutBack", glm::backEaseInOut<float>},
    {"OutBounce", glm::bounceEaseOut<float>},
    {"OutElastic", glm::elasticEaseOut<float>},
};
// Catches a missing entry but not two swapped ones, and needs `OutElastic` to stay the last
// enumerator.
static_assert(std::size(kCurves) == static_cast<std::size_t>(Ease::OutElastic) + 1);

}  // namespace

float Eased(Ease ease, float t) {
    // Written this way round, the test also turns NaN into 0. The ends are exact, while curves
    // such as OutBack go beyond 1 in between.
    if (!(t > 0)) return 0;
    return t < 1 ? kCurves[static_cast<std::size_t>(ease)].height(t) : 1;
}

std::optional<Ease> EaseNamed(std::string_view name) {
    // The match is exact, capitals included.
    const Curve* curve = std::ranges::find(kCurves, name, &Curve::name);
    if (curve == std::end(kCurves)) return std::nullopt;
    return static_cast<Ease>(curve - kCurves);
}

}  // namespace dunkora
