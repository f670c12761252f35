#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace dunkora {

class CoachMsgBox;
class PlayButton;
class ScrollRectScroller;
class TournamentPin;
class TournamentView;

/// The Tour tab's map. It shows the pins that are unlocked, and takes the user to the tournament that comes next.
class Map final : public Component {
public:
    /// The practice pin, then one for each tournament in the order of their numbers.
    std::vector<Ref<TournamentPin>> pins;
    Ref<ScrollRectScroller> scrollRectScroller;
    Ref<TournamentView> tournamentView;
    Ref<Object> practiceView;
    Ref<PlayButton> playButton;
    Ref<CoachMsgBox> coachMsgBox;
    /// Shows a new team the way into its first match.
    Ref<Object> hintArrow;
    /// Optional; offered on the launch's first visit and after every match.
    Ref<Object> coachRewardBox;

    Map();

    /// Does nothing for a tournament that is still locked.
    void GoToPin(int num, bool showTournament);
    /// Brings the pin to the middle of the window, as nearly as the map's edges allow.
    void ScrollTo(const TournamentPin& pin);
    void OpenPanelOf(const TournamentPin& pin);
    void MakeAllPinsUnselected();
    void PlaySelectSound(bool move);

private:
    void OnEnable() override;
    void Start() override { StartRoutine(Arrive()); }
    void OnDisable() override;

    void ShowCorrectPins();
    Routine Arrive();
    void ShowOffers();
    Routine SegueToPin(int num);

    bool inSegue_ = false;
};

}  // namespace dunkora
