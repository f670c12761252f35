/*
 * Draws a map pin from stored progress and carries out its selection. OnClick goes through
 * GoToPin, which has the map clear the old selection, starts the delayed growth and scrolls; the
 * panel opens later through a second timer. Both timers are kept in handles so that MakeUnselected
 * can cancel them.
 */
#include "career/map/TournamentPin.h"

#include "career/map/Map.h"
#include "career/model/Tournaments.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Object.h"

namespace dunkora {
namespace {

constexpr Color kTooWeakTint{1, 0.64f, 0.64f, 1};
constexpr float kScaleSeconds = 0.085f;
constexpr float kSelectDelay = 0.25f;
constexpr float kOpenDelay = 0.5f;

}  // namespace

void TournamentPin::SetUnlocked(bool unlocked) {
    object().SetActive(unlocked);
    if (lockedMarker) lockedMarker->SetActive(!unlocked);
}

void TournamentPin::UpdateState(const Tournament& tournament, int starterAbility, int backupAbility) {
    // Capped at the number of graphics: five titles give 3, so index 2. With no title the sprite
    // stays as it is.
    const int titles = std::min<int>(Tournaments::GetNumCompletions(tournamentNum), std::ssize(completedGraphics));
    if (titles > 0) image->sprite = completedGraphics[titles - 1];

    const int round = Tournaments::GetCurrentRound(tournamentNum);
    continueIcon->SetActive(round == Tournament::kSemiFinal || round == Tournament::kFinal);

    // A title already won waives the ability check. Otherwise both players must reach their
    // requirement, cut to a whole number: 40.7 asks for 40.
    const bool isStrong = titles > 0 || (starterAbility >= static_cast<int>(tournament.GetReqAbility(0)) &&
                                         backupAbility >= static_cast<int>(tournament.GetReqAbility(1)));
    image->color = isStrong ? kWhite : kTooWeakTint;
    upgradeReqIcon->SetActive(!isStrong);
}

void TournamentPin::OnClick() {
    map->PlaySelectSound(true);
    GoToPin(true);
}

void TournamentPin::GoToPin(bool showTournament) {
    // Must come before the handles are set, because MakeUnselected stops whatever they hold.
    map->MakeAllPinsUnselected();
    selecting_ = StartRoutine(MakeSelected());
    map->ScrollTo(*this);
    if (showTournament)
        opening_ = Invoke(kOpenDelay, [this] { map->OpenPanelOf(*this); });
    else
        Tournaments::SetCurrentTournamentNum(tournamentNum);
}

Routine TournamentPin::MakeSelected() {
    co_await Seconds(kSelectDelay);
    object().MoveToFront();
    ScaleTo(kSelectedScale);
}

void TournamentPin::MakeUnselected() {
    // Of two pins tapped in quick succession, only the second opens.
    selecting_.Stop();
    opening_.Stop();
    // The tween check catches a pin that has started to grow but still reads 1.
    if (object().LocalScale().x != 1 || Tween::IsRunning(object())) ScaleTo(1);
}

void TournamentPin::ScaleTo(float scale) {
    Tween::Scale(object(), Vec2(scale), kScaleSeconds).With(Ease::OutQuad).Unscaled();
}

}  // namespace dunkora
