/*
 * Runs the bench screen of a break. Open works out whether this is half-time or a timeout, fills
 * both cards and then freezes the clock. From there UseDrink and PutInPlayer change the supplies
 * and the roster, and refresh the parts of the cards that show them. A card's index is also the
 * player's number in the roster. Animations here are unscaled, since game time stands still while
 * the user chooses.
 */
#include "match/breaks/TimeoutScreen.h"

#include <fmt/core.h>

#include "core/audio/GameSounds.h"
#include "core/audio/GameVibrations.h"
#include "core/hints/GameHintMsg.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/Stats.h"
#include "match/flow/GameController.h"
#include "match/flow/GameRoster.h"
#include "match/hud/GameScore.h"
#include "match/player/PlayerController.h"
#include "match/player/SprintBar.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Time.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"
#include "presentation/look/PlayerVisual.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/model/CustomItems.h"
#include "roster/model/Supplies.h"

namespace dunkora {
namespace {

constexpr auto kUsedDrink = "USED_DRINK";

/// Lets the players settle before the match freezes.
constexpr float kFreezeDelay = 0.05f;
constexpr float kDrinkHydration = 0.5f;
constexpr int kGulpsPerDrink = 3;
constexpr float kRefillTime = 0.45f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.35f;
constexpr int kMostWinsOfNewcomer = 2;

}  // namespace

// The drink buttons stay hidden until the user owns a drink or has once collected the free sample.
void TimeoutScreen::Start() {
    const bool knowsDrinks =
        Supplies::GetItemAmount(Supplies::DRINK) > 0 || Supplies::HasCollectedFreeSample(Supplies::DRINK);
    for (const Card& card : cards) card.useDrinkButton->SetActive(knowsDrinks);
}

void TimeoutScreen::Open() {
    object().SetActive(true);
    // Must be compared before the next line stores the new half. Going from half 1 to 2 makes this
    // half-time; a later timeout in half 2 finds 2 stored and counts as a timeout.
    isHalfTime_ = currentHalf_ != gameController->GetCurrentHalf();
    currentHalf_ = gameController->GetCurrentHalf();
    gameController->playerController->sprintBar->Reset();
    gameController->enemyPlayerController->sprintBar->Reset();

    advice->SetActive(true);
    WriteHeadings();
    ShowPlayers();
    UpdateBars(0);
    UpdateSupplyAmounts();
    PulseDrinkButtons();

    // The clock may have been stopped already. It has to run during the short delay, or the
    // players could not settle before the freeze.
    if (Time::Scale() <= 0) Time::SetScale(1);
    Invoke(kFreezeDelay, [] { Time::SetScale(0); });
}

void TimeoutScreen::WriteHeadings() {
    leftHeading->SetTerm(Term{isHalfTime_ ? "HALFTIME" : "TIMEOUT TAKEN"});
    resumeButtonText->SetTerm(Term{isHalfTime_ ? "PLAY 2ND HALF" : "RESUME GAME"});
    if (isHalfTime_) {
        const GameScore& score = *gameController->score;
        rightHeading->SetText(fmt::format("{} - {} : FIRST TO {}", score.player1Score, score.player2Score,
                                          gameController->GetPlayToScore()));
    } else {
        // Takes a copy of the count as text, so the heading keeps this number until it is written
        // again. The modifier is in place before the term is set, ready to fill in `{num}`.
        rightHeading->SetModifier([left = std::to_string(gameController->GetTimeouts())](std::string& text) {
            text = ReplaceAll(text, "{num}", left);
        });
        rightHeading->SetTerm(Term{"TIMEOUTS REMAINING"});
    }
}

void TimeoutScreen::ShowPlayers() {
    for (int player = 0; player < std::ssize(cards); ++player) {
        const Player& record = gameRoster->GetPlayerObject(player);
        cards[player].name->SetText(record.fullName);
        cards[player].figure->SetVisual(record, CharacterSprites::Get(), *CustomItems::instance, 0);
    }
    MarkPlayerInGame();
}

// Exactly one of the button and the marker shows on each card, so the player already in the game
// cannot be put in again from it.
void TimeoutScreen::MarkPlayerInGame() {
    for (int player = 0; player < std::ssize(cards); ++player) {
        const bool inGame = player == gameRoster->GetPlayerInGame();
        cards[player].putInButton->SetActive(!inGame);
        cards[player].inGameMarker->SetActive(inGame);
    }
}

// A length of 0 sets the bars at once, as Open does.
void TimeoutScreen::UpdateBars(float animationLength) {
    for (int player = 0; player < std::ssize(cards); ++player) {
        const float hydration = gameRoster->GetPlayerHydration(player);
        Drawable& fill = *cards[player].hydrationBarFill;
        fill.color = hydration <= GameRoster::kLowHydration ? hydrationLowColor : hydrationFullColor;
        // A refill still under way would go on writing the scale over the new value.
        Tween::Cancel(fill.object());
        // The hydration is used directly as the bar's horizontal scale. Only growth is animated:
        // from 0.3 to 0.8 the bar stretches over the given time, while from 0.8 to 0.3 it snaps.
        if (animationLength > 0 && hydration > fill.object().LocalScale().x)
            Tween::Scale(fill.object(), {hydration, 1}, animationLength).With(Ease::OutQuad).Unscaled();
        else
            fill.object().SetLocalScale({hydration, 1});
    }
}

void TimeoutScreen::UpdateSupplyAmounts() {
    // Both cards show the same number, because the players drink from one shared stock.
    for (const Card& card : cards) card.drinkAmount->SetText(std::to_string(Supplies::GetItemAmount(Supplies::DRINK)));
}

/// Until the first drink ever, the button of a thirsty player asks to be pressed.
void TimeoutScreen::PulseDrinkButtons() {
    const bool neverDrank = PlayerPrefsHelper::GetInt(kUsedDrink) == 0;
    for (int player = 0; player < std::ssize(cards); ++player) {
        Object& button = *cards[player].useDrinkButton;
        // Every button is first put back to rest, so a pulse that is no longer wanted ends here
        // and a repeated call does not start from a swollen size.
        Tween::Cancel(button);
        button.SetLocalScale(1);
        if (neverDrank && !gameRoster->PlayerHydrationIsFull(player))
            Tween::Scale(button, Vec2(kPulseScale), kPulseTime).With(Ease::InOutSine).PingPong().Unscaled();
    }
}

void TimeoutScreen::UseDrink(int player) {
    // A full player costs no drink and brings up no purchase box.
    if (gameRoster->PlayerHydrationIsFull(player)) return;
    if (Supplies::UseItem(Supplies::DRINK, 1)) {
        gameRoster->AddPlayerHydration(player, kDrinkHydration);
        for (int gulp = 0; gulp < kGulpsPerDrink; ++gulp) GameSounds::instance->Play_gulp();
        // Has to come before PulseDrinkButtons, which reads this mark and then stops the pulse on
        // both cards.
        PlayerPrefsHelper::SetInt(kUsedDrink, 1, kLocalOnly);
        UpdateBars(kRefillTime);
        PulseDrinkButtons();
    } else if (showHotPurchase) {
        showHotPurchase(Supplies::DRINK);
    }
    UpdateSupplyAmounts();
}

void TimeoutScreen::PutInPlayer(int player) {
    GameSounds::instance->Play_select();
    GameVibrations::instance->PlayPutInPlayer();
    gameRoster->SetPlayerInGame(player);
    MarkPlayerInGame();
    // Asked before `didPutInPlayer_` is set, since NeedsCoaching is false from then on. The first
    // swap of a newcomer therefore moves the arrow on to the resume button.
    if (NeedsCoaching()) gameController->ShowHintArrow(kResumeArrow);
    didPutInPlayer_ = true;
    FlurryAnalytics::LogScreenEvent("PUT_IN_PLAYER", {{"player", player}, {"isHalfTime", isHalfTime_}});
}

bool TimeoutScreen::NeedsCoaching() const {
    return Stats::GetNumWins() <= kMostWinsOfNewcomer && !didPutInPlayer_;
}

void TimeoutScreen::Coach() {
    // HalfTime calls this after Open, which has just shown the advice again.
    advice->SetActive(false);
    gameController->ShowHintArrow(kPutInArrow);
    gameController->ShowHint(true).Dehydrated();
}

}  // namespace dunkora
