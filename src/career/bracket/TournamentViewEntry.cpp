/*
 * Decides whether the team may enter the shown tournament, by checking for a signed starter, for
 * both players' abilities and for the wait. A check that fails switches on its own warning or box,
 * may call the coach as well, and returns false. One that passes returns true and hides nothing
 * that an earlier failure left on.
 */
#include "career/bracket/AbilityReqBox.h"
#include "career/bracket/TournamentView.h"
#include "career/bracket/TournamentWaitBox.h"
#include "core/hints/CoachMsgBox.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/SessionVars.h"
#include "platform/animation/Tween.h"
#include "roster/model/Players.h"

namespace dunkora {
namespace {

constexpr int kStarter = 0;
constexpr int kBackup = 1;
constexpr float kPulseScale = 1.25f;
constexpr float kPulseSeconds = 0.25f;

/// The first two waits that a career meets.
bool CoachExplainsWait(int tournamentNum) {
    return tournamentNum == 2 || tournamentNum == 5;
}

}  // namespace

bool TournamentView::CheckStarterSigned() {
    const bool female = Shown().isFemale;
    if (Players::GetActiveStarterNum(female) != Players::kNoStarter) return true;
    noStarterWarning->SetActive(true);
    female ? CallCoach().SignFemalePlayer() : CallCoach().SignPlayer();
    return false;
}

bool TournamentView::CheckAbilities() {
    const bool female = Shown().isFemale;
    // Both results are worked out before they are combined; with the second call inside the &&,
    // the backup's box would stay hidden whenever the starter fails.
    const bool starterPasses = CheckAbility(kStarter, Players::GetActiveStarter(female).GetStatTotal());
    const bool backupPasses = CheckAbility(kBackup, Players::GetActiveBackup(female).GetStatTotal());
    if (!starterPasses && PlayerPrefsHelper::GetInt(CoachMsgBox::kShowedUpgradeKey) == 0) CallCoach().UpgradePlayer();
    return starterPasses && backupPasses;
}

bool TournamentView::CheckAbility(int playerNum, float total) {
    const float required = Shown().GetReqAbility(playerNum);
    // The fractions count here but are dropped for display: 61.8 against 62 fails, and the box
    // reads 61 and 62.
    if (total >= required) return true;
    abilityReqBoxes[playerNum]->object().SetActive(true);
    abilityReqBoxes[playerNum]->SetText(static_cast<int>(total), static_cast<int>(required));
    lowAbilityWarning->SetActive(true);
    return false;
}

bool TournamentView::CheckWaitIsOver() {
    const Tournament& t = Shown();
    const int now = SessionVars::Now();
    const float wait = t.GetSecondsToWait();
    if (t.IsCompleted() || wait <= 0 || static_cast<float>(t.GetSecondsWaited(now)) >= wait) return true;

    t.StartWaiting(now);
    tournamentWaitBox->object().SetActive(true);
    // With a wait of 600 and 200 already served, the box starts at 400. A negative time served
    // counts as 0, so the box never starts above the full wait.
    tournamentWaitBox->SetSecondsToWait(static_cast<int>(wait) - std::max(t.GetSecondsWaited(now), 0));
    if (CoachExplainsWait(t.num)) CallCoach().WaitForTournament();
    return false;
}

CoachMsgBox& TournamentView::CallCoach() {
    coachMsgBox->object().SetActive(true);
    return *coachMsgBox;
}

Routine TournamentView::PulseRequirements() {
    for (const auto& box : abilityReqBoxes) {
        Tween::Scale(box->object(), Vec2(kPulseScale), kPulseSeconds).With(Ease::OutQuad).Then([box] {
            Tween::Scale(box->object(), Vec2(1), kPulseSeconds).With(Ease::OutQuad);
        });
        // Waits for the growth alone, so the next box begins to grow as this one shrinks back.
        co_await Seconds(kPulseSeconds);
    }
}

}  // namespace dunkora
