#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class PlayButton;
class Text;

/// The panel behind the map's practice pin. The tour's own play button rests while it is open.
class PracticeView final : public Component {
public:
    Ref<Text> heading;
    Ref<PlayButton> playButton;

    void ClosePractice();

private:
    void OnEnable() override;
};

}  // namespace dunkora
