#pragma once

#include "platform/scene/Object.h"

namespace dunkora {

class GameController;

/// Freezes the match behind the pause dialog and lets it go on: by its button, by Escape or P, and by itself when the
/// application goes to the background.
class PauseButton final : public Component {
public:
    Ref<GameController> gameController;
    Ref<Object> quitButton, confirmForfeitButton;

    /// Pauses, or resumes.
    void OnClick();
    void Pause();
    /// Leaves the dialog and starts the match over.
    void Restart();

private:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    bool IsPaused() const;
    bool CanPause() const;
    void Resume();

    /// The tutorial hides the controls too, and a pause must not bring them back.
    bool controlsWereShown_ = false;
};

}  // namespace dunkora
