#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

/// Makes an arrow that points down and to the right bob toward its target, also while the game is frozen. It is not
/// drawn while a dialog stands in front of it.
class HintArrow final : public Component {
public:
    /// The length of one world unit where the arrow stands; the default suits a canvas.
    float unit = 60;

    /// Whether a dialog, other than the one that the object is part of, is open in front of it.
    static bool IsBehindDialog(const Object& object);

private:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace dunkora
