#pragma once

#include <array>

#include "platform/ui/Image.h"

namespace dunkora {

class Map;
class Tournament;

/// A place on the map: a tournament, or the practice facility. Its object is the pin, standing on its point.
class TournamentPin final : public Component {
public:
    static constexpr int kPractice = -1;
    /// A selected pin grows about its foot.
    static constexpr float kSelectedScale = 1.25f;

    Ref<Map> map;
    int tournamentNum = kPractice;
    Ref<Image> image;
    /// The name under the pin.
    Ref<Object> label;
    /// The pin after one title, two, and three or more.
    std::array<Sprite, 3> completedGraphics;
    /// Marks for a tournament under way, and for one that the team is too weak to enter.
    Ref<Object> continueIcon, upgradeReqIcon;
    /// Stands in for the pin until it is unlocked; optional.
    Ref<Object> lockedMarker;

    bool IsPractice() const { return tournamentNum == kPractice; }
    void SetUnlocked(bool unlocked);
    void UpdateState(const Tournament& tournament, int starterAbility, int backupAbility);

    void OnClick();
    /// Selects the pin and scrolls to it; then opens what it stands for, or only makes that the current tournament.
    void GoToPin(bool showTournament);
    void MakeUnselected();

private:
    Routine MakeSelected();
    void ScaleTo(float scale);

    RoutineHandle selecting_, opening_;
};

}  // namespace dunkora
