#pragma once

#include <optional>

#include "presentation/arena/ArenaSkin.h"

namespace dunkora {

/// The numbered list of arena skins.
class ArenaSkinUtilities {
public:
    static constexpr int kNumSkins = 80;
    /// Under assets/data/.
    static constexpr auto ArenaSkinDirectory = "ArenaSkins/";

    /// Numbers past the end give the last skin; a negative number or a missing file gives nothing.
    static std::optional<ArenaSkin> LoadSkinFromIndex(int index);
};

}  // namespace dunkora
