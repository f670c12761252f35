/*
 * Places the replay as fixed shares of the screen, and works out the percentage shown during a
 * save.
 */
#include "presentation/model/ReplayRules.h"

#include <algorithm>
#include <cmath>

namespace dunkora {
namespace {

constexpr float kLargestBonus = 5;
constexpr float kBonusStep = 0.5f;

}  // namespace

ReplayRect ReplayRect::For(float screenWidth, float screenHeight, bool superWide) {
    // The margins match on both sides: 0.175 + 0.65 + 0.175 = 1, or 0.225 + 0.55 + 0.225 on a
    // super-wide screen.
    const float left = superWide ? 0.225f : 0.175f;
    const float top = superWide ? 0.105f : 0.08f;
    const float share = superWide ? 0.55f : 0.65f;
    return {left * screenWidth, top * screenHeight, share * screenWidth, share * screenHeight};
}

int SaveProgressBar::Next(float progress) {
    // The bonus grows before it is added, so a first call with 0 gives 1.5 and shows 2. The cap is
    // needed near the end, where 98 + 5 would show 103.
    if (bonus_ < kLargestBonus) bonus_ += kBonusStep;
    // Halves go to the even neighbour, as the default rounding does.
    return static_cast<int>(std::min(100.f, std::nearbyint(progress + bonus_)));
}

}  // namespace dunkora
