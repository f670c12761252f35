/*
 * Decides when a hint is due and how long it stays. ShowHint opens a box and restarts the shared
 * timer, Update drives ExpireHint, and CloseHint clears both boxes. Stored counts keep the
 * one-time lessons from coming back in later matches.
 */
#include "core/hints/GameHintMsg.h"
#include "core/model/PlayerPrefsHelper.h"
#include "match/flow/GameController.h"
#include "match/flow/GameRoster.h"
#include "match/hud/GameScore.h"
#include "match/hud/ReleaseLabel.h"
#include "match/model/MatchRules.h"
#include "match/player/PlayerController.h"
#include "match/player/SprintBar.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

constexpr float kHintSeconds = 6.5f;

// How often each hint has been shown on this installation.
constexpr auto kShowedThrees = "SHOWED_THREES";
constexpr auto kShowedSteal = "SHOWED_STEAL";
constexpr auto kShowedPumpFake = "SHOWED_PUMPFAKE";
constexpr auto kShowedEndurance = "SHOWED_ENDURANCE";

constexpr int kPointsBeforeAttackHints = 2;
constexpr int kPointsBeforeStealHint = 4;
constexpr int kStealHints = 2;
constexpr int kToleratedEarlyReleases = 7;
/// The energy hint keeps clear of the tutorial's later lessons.
constexpr int kEnergyHintLimit = 6;

int TimesShown(const std::string& key) {
    return PlayerPrefsHelper::GetInt(key);
}

}  // namespace

GameHintMsg& GameController::ShowHint(bool topOfScreen) {
    GameHintMsg& box = topOfScreen ? *hintMessageTopOfScreen : *hintMessage;
    box.object().SetActive(true);
    isShowingHint_ = true;
    // A hint opened while another is up gets its full 6.5 seconds.
    secShowingHint_ = 0;
    return box;
}

void GameController::CloseHint() {
    isShowingHint_ = false;
    hintMessage->object().SetActive(false);
    hintMessageTopOfScreen->object().SetActive(false);
}

void GameController::ExpireHint() {
    if (!isShowingHint_) return;
    secShowingHint_ += Time::Delta();
    if (secShowingHint_ >= kHintSeconds) CloseHint();
}

void GameController::ShowHintArrow(int num) {
    // Clearing the others first leaves a single arrow on screen.
    HideHintArrows();
    hintArrows.at(num)->SetActive(true);
}

void GameController::HideHintArrows() {
    for (const Ref<Object>& arrow : hintArrows) arrow->SetActive(false);
}

void GameController::UserSwipedUp() {
    ShowHint(false).DontSwipe();
}

// Shows at most one hint per tip-off, and none while another is up. Threes come before the pump
// fake, so on offence the pump fake has to wait for a later tip-off.
void GameController::ShowTipOffHint(const Toss& toss) {
    if (isShowingHint_ || twoPlayerMode) return;
    // Attack hints count both sides' points, so 0-2 is enough, while the steal hint needs four
    // points from the user alone.
    const bool attacking = toss.ballToP1 && score->player1Score + score->player2Score >= kPointsBeforeAttackHints;
    const bool defending = toss.ballToP2 && score->player1Score >= kPointsBeforeStealHint;
    const int stealHints = TimesShown(kShowedSteal);

    if (attacking && TimesShown(kShowedThrees) == 0) {
        ShowHint(true).Threes();
        StoreAndSend(kShowedThrees, 1);
    } else if (defending && stealHints < kStealHints) {
        GameHintMsg& box = ShowHint(false);
        // A count of 0 gives the first text and 1 the second; at 2 the branch above is no longer
        // taken.
        stealHints == 0 ? box.Stealing() : box.Stealing2();
        StoreAndSend(kShowedSteal, stealHints + 1);
    } else if (attacking && !inScrimmage && TimesShown(kShowedPumpFake) == 0) {
        ShowHint(true).PumpFake();
        PlayerPrefsHelper::SetInt(kShowedPumpFake, 1, kLocalOnly);
    }
}

void GameController::ShowShotHints() {
    // Seven early releases in a row are tolerated; the eighth brings the hint. It also sets
    // isShowingHint_, which holds back the energy hint below.
    if (numConsecutiveEarlyReleases > kToleratedEarlyReleases) ShowHint(false).HoldDownShootLonger();

    const bool needsRest = playerController->sprintBar->isTired && !gameRoster->IsLowOnHydration();
    // With a count of 4, a two gives 6 and still passes, but a three gives 7 and is too late.
    const bool earlyEnough = numTutorialBalls_ + (lastShot_.is3PT ? 3 : 2) <= kEnergyHintLimit;
    if (needsRest && earlyEnough && !isShowingHint_ && TimesShown(kShowedEndurance) == 0) {
        ShowHint(false).EnergyRecovery();
        PlayerPrefsHelper::SetInt(kShowedEndurance, 1, kLocalOnly);
    }
}

void GameController::ShowReleaseMsg(bool isP2, bool lateRelease) {
    // The flag doubles as an index: false picks player 1's labels, true player 2's.
    const ReleaseLabels& labels = releaseLabels[isP2];
    (lateRelease ? labels.late : labels.early)->Show(Controller(isP2).X());
}

}  // namespace dunkora
