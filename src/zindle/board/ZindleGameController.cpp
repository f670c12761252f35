/*
 * Sequences a game as a chain of delayed calls and coroutines, with awaiting_ naming the one
 * button press that may move it on. NextBall deals the slots and then awaits a drop; the slots
 * report the landing through ReachedSlot or GameOver. In the main game the prize is saved, shown
 * and paid, and closing the pop-up leads to the next ball or to the continue button. Stand-alone,
 * the score is raised and the next ball follows by itself, until a game over leads to the results
 * and a new game.
 */
#include "zindle/board/ZindleGameController.h"

#include <string>
#include <utility>

#include "core/audio/GameSounds.h"
#include "core/audio/GameVibrations.h"
#include "core/model/Currency.h"
#include "core/widgets/NumTallyUpper.h"
#include "online/model/AchievementsManager.h"
#include "platform/animation/Tween.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"
#include "zindle/board/Zindle.h"
#include "zindle/model/BallInPlay.h"
#include "zindle/model/ZindleMode.h"
#include "zindle/slots/DunkoraPrizeReward.h"
#include "zindle/slots/PrizeSlotHolder.h"
#include "zindle/standalone/ZindleGameResults.h"

namespace dunkora {
namespace {

/// Lets a pressed button be seen to spring back before it goes.
constexpr float kLingerSeconds = 0.1f;
/// Longer than the slots spin, so no ball drops onto a deal that is still changing.
constexpr float kDropButtonDelaySeconds = 0.85f;
constexpr float kContinueDelaySeconds = 0.75f;
constexpr float kPrizeDelaySeconds = 0.75f;
constexpr float kCelebrationDelaySeconds = 0.25f;
constexpr float kCelebrationSeconds = 6;
constexpr float kCelebrationFadeSeconds = 0.5f;

constexpr float kNextFreeBallSeconds = 2;
constexpr float kBuzzerDelaySeconds = 0.75f;
constexpr float kResultsDelaySeconds = 1;

constexpr int kGrandPoints = 5000;
constexpr int kLargePoints = 1000;
constexpr int kMediumPoints = 500;

/// Points for each step of the count-up.
constexpr int TallySpeed(int points) {
    // Must stay in descending order, because the first threshold that is met wins: 5000 gives 30,
    // 1000 gives 15, 500 gives 10 and 75 gives 3.
    constexpr std::pair<int, int> kSpeeds[] = {{kGrandPoints, 30}, {kLargePoints, 15}, {kMediumPoints, 10}, {1, 3}};
    for (const auto& [from, speed] : kSpeeds)
        if (points >= from) return speed;
    // Reached for zero or less, where there is nothing to count up.
    return 0;
}

}  // namespace

// The objects are switched before NewGame runs, since UpdateScore checks whether the score text is
// active.
void ZindleGameController::Start() {
    for (const auto& object : dunkoraOnly) object->SetActive(IsDunkoraBuild());
    for (const auto& object : zindleOnly) object->SetActive(!IsDunkoraBuild());
    NewGame();
}

void ZindleGameController::FixedUpdate() {
    if (!IsDunkoraBuild() && Input::KeyPressed(Key::Escape)) exitBox->SetActive(true);
}

// Clears the expected press before any of its effects run, so a second click during the linger
// finds Nothing and is refused. A handler that gets true has to lead to a state that awaits a
// press again, or to the end of play.
bool ZindleGameController::Accept(Awaiting press) {
    if (awaiting_ != press) return false;
    awaiting_ = Awaiting::Nothing;
    return true;
}

void ZindleGameController::NewGame() {
    score_ = 0;
    ballNum_ = 0;
    // Stays for the first ball; NextBall replaces it only from the second ball on, and only
    // stand-alone.
    headingText->SetTerm(Term{"ZINDLE"});
    UpdateScore(0, 0);
    ZindleGameResults::ShowBest(*bestScoreText);
    if (IsDunkoraBuild() && Currency::GetNumZindles() <= 0) {
        // An empty row of slots would look broken.
        prizeSlotHolder->GenerateSlots(ballNum_);
        zindle->object().SetActive(false);
        ShowOutOfBalls();
    } else {
        NextBall();
    }
}

void ZindleGameController::NextBall() {
    ++ballNum_;
    zindle->Reset();
    GameSounds::instance->Play_whoose_low();
    GameSounds::instance->Play_air_pump();
    if (!IsDunkoraBuild() && ballNum_ > 1)
        headingText->SetText(Localization::Translate(Term{"BALL "}) + std::to_string(ballNum_));
    // The deal runs for 20 times 0.025 s, or 0.5 s, while the button below waits 0.85 s. If the
    // deal is made longer, that delay has to grow with it.
    StartRoutine(prizeSlotHolder->AnimateGenerateSlots(ballNum_));
    Invoke(kDropButtonDelaySeconds, [this] {
        dropBallButton->SetActive(true);
        awaiting_ = Awaiting::Drop;
    });
}

void ZindleGameController::DropBall() {
    if (!Accept(Awaiting::Drop)) return;
    GameSounds::instance->Play_select();
    // The zindle is spent here and not in NextBall, so a ball that is still waiting at the top has
    // cost nothing. On failure the ball stays on its carriage.
    if (IsDunkoraBuild() && !BallInPlay::Drop()) {
        ShowOutOfBalls();
        return;
    }
    GameSounds::instance->Play_whoose_tennis_racket();
    zindle->Drop();
    Invoke(kLingerSeconds, [this] { dropBallButton->SetActive(false); });
    AchievementsManager::DroppedZindle();
}

// Land comes first, so that the prize is already saved during the pause before the pop-up pays it.
// The reference is good only for this call, which is why PresentPrize takes its slot by value.
void ZindleGameController::ReachedSlot(const PrizeSlot& slot) {
    if (IsDunkoraBuild()) {
        BallInPlay::Land(slot);
        StartRoutine(PresentPrize(slot));
    } else {
        AddZindlePrize(slot.amount);
        Invoke(kNextFreeBallSeconds, [this] { NextBall(); });
    }
}

void ZindleGameController::ShowLargePrizeEffect() {
    // A celebration lasts 6.25 s but the next stand-alone ball comes after 2 s, so two can
    // overlap. Without the stop, the older routine would fade and hide the effect in the middle of
    // the newer one.
    celebration_.Stop();
    celebration_ = StartRoutine(PlayLargePrizeEffect());
}

Routine ZindleGameController::PlayLargePrizeEffect() {
    GameSounds::instance->Play_coin_glow_2();
    GameSounds::instance->Play_crowd_long_cheer_01();
    GameSounds::instance->Play_trumpet_chime_2();
    GameVibrations::instance->Vibrate();
    co_await Seconds(kCelebrationDelaySeconds);
    largePrizeEffect->SetActive(true);
    Tween::Fade(*largePrizeEffect, 1, kCelebrationFadeSeconds);
    // The fade-in runs within this wait, so the effect is on screen for 6 s in all: 5.5 s here and
    // 0.5 s of fading out.
    co_await Seconds(kCelebrationSeconds - kCelebrationFadeSeconds);
    Tween::Fade(*largePrizeEffect, 0, kCelebrationFadeSeconds);
    co_await Seconds(kCelebrationFadeSeconds);
    largePrizeEffect->SetActive(false);
}

// The main game.

Routine ZindleGameController::PresentPrize(PrizeSlot slot) {
    GameSounds::instance->Play_swoosh();
    co_await Seconds(kPrizeDelaySeconds);
    dunkoraPrizeReward->object().SetActive(true);
    // This call also pays the prize, so it must run once for each landed ball. The close press is
    // accepted only after it.
    dunkoraPrizeReward->SetReward(slot);
    awaiting_ = Awaiting::PrizeClosed;
    if (slot.type == PrizeSlot::SlotType::GoldPrize || slot.type == PrizeSlot::SlotType::BagPrize) {
        ShowLargePrizeEffect();
    } else {
        GameSounds::instance->Play_chime_shimmer();
        GameSounds::instance->Play_coin_glow_2();
    }
}

void ZindleGameController::ClosedDunkoraPrizeReward() {
    if (!Accept(Awaiting::PrizeClosed)) return;
    if (Currency::GetNumZindles() > 0)
        NextBall();
    else
        ShowOutOfBalls();
}

// Callers arrive with no press awaited, so nothing on the board can be pressed until the continue
// button appears.
void ZindleGameController::ShowOutOfBalls() {
    dropBallButton->SetActive(false);
    Invoke(kContinueDelaySeconds, [this] { continueButton->SetActive(true); });
}

// The stand-alone game.

void ZindleGameController::AddZindlePrize(int amount) {
    GameSounds& sounds = *GameSounds::instance;
    if (amount >= kGrandPoints) {
        ShowLargePrizeEffect();
    } else if (amount >= kLargePoints) {
        sounds.Play_trumpet_chime_2();
        sounds.Play_coin_glow_2();
        sounds.Play_crowd_long_cheer_01();
    } else if (amount > 0) {
        // A medium prize gets the shimmer on top of the coin sound: 500 plays both, 75 only the
        // second.
        if (amount >= kMediumPoints) sounds.Play_chime_shimmer();
        sounds.Play_coin_glow_2();
    } else {
        sounds.Play_crowd_boo_01();
    }
    // Raised before UpdateScore, which works out the old total by subtracting: with 1500 on the
    // board, a prize of 500 counts from 1500 to 2000.
    score_ += amount;
    UpdateScore(amount, TallySpeed(amount));
}

void ZindleGameController::UpdateScore(int added, int speed) {
    // Only the display is skipped; score_ already holds the new total.
    if (!scoreAmtText->object().IsActive()) return;
    // A grand prize can still be counting when the next ball lands, and would end on the older total.
    scoreAmtText->StopRoutines();
    scoreAmtText->UpdateNum(score_ - added, score_, speed, true);
}

void ZindleGameController::GameOver() {
    GameSounds::instance->Play_chime_2_beeps();
    // RecordGame is called at once, not after the 1.75 s of pauses in EndGame, which carries its
    // result along by value.
    StartRoutine(EndGame(ZindleGameResults::RecordGame(score_)));
}

Routine ZindleGameController::EndGame(ZindleGameResults::FinishedGame game) {
    co_await Seconds(kBuzzerDelaySeconds);
    GameSounds::instance->Play_bball_buzzer();
    co_await Seconds(kResultsDelaySeconds);
    gameResults->object().SetActive(true);
    gameResults->SetScore(game);
    // The console beside the panel would otherwise still show the record that was just beaten.
    ZindleGameResults::ShowBest(*bestScoreText);
    awaiting_ = Awaiting::NewGame;
}

void ZindleGameController::NewGameOnClick() {
    if (!Accept(Awaiting::NewGame)) return;
    GameSounds::instance->Play_select();
    Invoke(kLingerSeconds, [this] { gameResults->object().SetActive(false); });
    // Starts while the results panel is still closing; the panel is gone after 0.1 s, well before
    // the drop button comes at 0.85 s.
    NewGame();
}

}  // namespace dunkora
