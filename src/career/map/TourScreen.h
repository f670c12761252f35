#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

/// Offers to quit when the back key is pressed on the map.
class TourScreen final : public Component {
public:
    Ref<Object> tournamentPanel, exitBox;

private:
    void FixedUpdate() override;
    /// Before the tab changer, or the press that leads here from another tab would count twice.
    int UpdateOrder() const override { return -1; }
};

/// Makes an arrow that points sideways pulse along its length. It is not drawn while a dialog stands in front of it.
class MapHintArrow final : public Component {
    void Start() override;
    void LateUpdate() override;
};

}  // namespace dunkora
