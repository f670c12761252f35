#pragma once

#include "platform/scene/Object.h"

namespace dunkora {

/// Tells one of two people how their game ended.
class WinnerMsg final : public Component {
public:
    Ref<Object> wonBanner, lostBanner;

    void Show(bool won) { (won ? wonBanner : lostBanner)->SetActive(true); }
};

}  // namespace dunkora
