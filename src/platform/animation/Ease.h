#pragma once

#include <optional>
#include <string_view>

namespace dunkora {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

/// The curve's height at `t`, which is held within 0 to 1.
float Eased(Ease ease, float t);
/// By the enumerator's name, for data files.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace dunkora
