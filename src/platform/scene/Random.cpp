#include "platform/scene/Random.h"

#include <random>

#include "platform/scene/Services.h"

namespace dunkora {
namespace {

/// The standard fixes this generator's output but not that of its distributions, so the ranges are cut by hand.
struct RandomSource {
    std::mt19937_64 generator;
};

std::uint64_t Draw() {
    return PerLaunch<RandomSource>().generator();
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    PerLaunch<RandomSource>().generator.seed(seed);
}

int Random::Int(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Draw() % span));
}

float Random::Float(float min, float max) {
    constexpr int kSteps = 1 << 24;
    return std::lerp(min, max, static_cast<float>(Int(0, kSteps + 1)) / kSteps);
}

Vec2 Random::InsideUnitSphere() {
    while (true) {
        const Vec2 point{Float(-1, 1), Float(-1, 1)};
        const float depth = Float(-1, 1);
        if (glm::dot(point, point) + depth * depth <= 1) return point;
    }
}

}  // namespace dunkora
