#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace dunkora {

class PlayerDetails;

/// Switches a group of panels to the active men or women. A tab hides itself while its gender is shown, which uncovers
/// its selected look.
class PlayerGenderTab final : public Component {
public:
    std::vector<Ref<PlayerDetails>> playerDetails;
    bool female = false;
    Ref<Object> otherTab;
    /// The padlock takes the label's place until a starter of that gender can be shown.
    Ref<Object> text, padlock;

    void OnClick();
    void SetGender();

private:
    void OnEnable() override;

    bool tabDisabled_ = false;
};

}  // namespace dunkora
