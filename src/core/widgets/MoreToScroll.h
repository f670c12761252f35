#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class ScrollView;

/// Shows a sign at the top and one at the bottom of a list's window while the list goes on beyond that edge.
class MoreToScroll final : public Component {
public:
    Ref<ScrollView> view;
    Ref<Object> above;
    Ref<Object> below;

private:
    void LateUpdate() override;
    /// After the view has moved its content.
    int UpdateOrder() const override { return 610; }
};

}  // namespace dunkora
