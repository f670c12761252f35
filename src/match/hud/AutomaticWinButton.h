#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class GameController;

/// A hidden button that ends the match as a win with believable figures, at its fifth tap. It works only where the
/// preference AUTO_WIN_ENABLED is set, or in the tutorial, which it also marks as done; elsewhere it goes away after
/// a few seconds.
class AutomaticWinButton final : public Component {
public:
    Ref<GameController> gameController;
    int numClicks = 0;

    void OnClick();

private:
    void Start() override;
    Routine HideUnlessEnabled();
    bool IsAllowed() const;
};

}  // namespace dunkora
