#pragma once

#include "platform/ui/Image.h"

namespace dunkora {

class Text;
class TournamentView;

/// The Tour tab's large button. On the map it opens the current tournament; on a bracket it starts the next match, or
/// the tournament over again. A disabled one can still be pressed, and then points out what is missing.
class PlayButton final : public Component {
public:
    Ref<Text> text;
    Ref<Drawable> image;
    Color enabledColor, disabledColor;
    Ref<Image> icon;
    Sprite enabledIcon, disabledIcon;
    Ref<TournamentView> tournamentView;

    PlayButton();

    bool IsDisabled() const { return disabled_; }
    void EnableButton() { SetDisabled(false); }
    void DisableButton();

    void SetToPlay() { SetLabel("PLAY", false); }
    void SetToTryAgain() { SetLabel("TRY AGAIN", true); }
    void SetToPlayAgain() { SetLabel("PLAY AGAIN", true); }
    void SetToEntriesRemaining(int num);
    /// Enabled, and set to play.
    void Reset();

    void OnClick();

private:
    void SetDisabled(bool disabled);
    void SetLabel(const char* term, bool playAgain);
    Routine SetTournamentViewActive();

    bool disabled_ = false;
    bool playAgain_ = false;
};

}  // namespace dunkora
