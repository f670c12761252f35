#pragma once

#include <vector>

#include "platform/Math.h"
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
    /// The part of the scroll view that the bars leave in sight; the whole view if empty.
    Ref<Object> room;
    /// The faint names of the seas and countries.
    std::vector<Ref<Object>> regionNames;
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
    /// Brings the pin to the middle of the room, as nearly as the map's edges allow; or a little off it, where that
    /// leaves no name cut by the room's edges or hidden by the play button.
    void ScrollTo(const TournamentPin& pin);
    void OpenPanelOf(const TournamentPin& pin);
    void MakeAllPinsUnselected();
    void PlaySelectSound(bool move);

private:
    void OnEnable() override;
    void Start() override { StartRoutine(Arrive()); }
    void OnDisable() override;

    void ShowCorrectPins();
    /// Of the shifts within `limits` (canvas units, by which the picture moves back), the one nearest to `centred` that
    /// leaves the fewest names cut by the edges of `seen` or hidden by the play button.
    Vec2 ClearestShift(const TournamentPin& pin, const Bounds& seen, Vec2 centred, const Bounds& limits) const;
    Routine Arrive();
    void ShowOffers();
    Routine SegueToPin(int num);

    bool inSegue_ = false;
};

}  // namespace dunkora
