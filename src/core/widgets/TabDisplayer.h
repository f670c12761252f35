#pragma once

#include <vector>

#include "platform/render/Drawable.h"

namespace dunkora {

/// Colours the active tab of a strip; the first one, until told otherwise.
class TabDisplayer final : public Component {
public:
    Color notActiveColor;
    Color activeColor;
    std::vector<Ref<Drawable>> tabImages;

    void SetActiveTab(int tabNum);

private:
    void Start() override;

    bool initiated_ = false;
};

}  // namespace dunkora
