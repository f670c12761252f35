/*
 * Holds the user's starter and backup and turns the stats of the one in the game into tuning
 * values. Contested values start from a share between 0 and 1, which is then spread over a fixed
 * range. Hydration is kept for each player between 0.05 and 1, and its changes end in UpdateBars,
 * which redraws the bar and raises or clears the warning. OnEnable has to load the players before
 * stats are read.
 */
#include "match/flow/GameRoster.h"

#include "core/audio/GameSounds.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/SessionVars.h"
#include "match/breaks/TimeoutButton.h"
#include "match/flow/GameController.h"
#include "platform/render/Drawable.h"
#include "roster/model/Players.h"

namespace dunkora {
namespace {

/// The slots of `SessionVars::usingPowerups`.
enum Powerup { Grip, Chalk, Protein };

constexpr float kSmallestScale = 0.95f;
constexpr float kLargestScale = 1.05f;
constexpr float kSizeStatForLargest = 50;
constexpr float kJumpForce = 450;
constexpr float kEnergyRegeneration = 1.15f;
constexpr float kEnergyRegenerationWithProtein = 1.5f;
constexpr float kLowestArch = 60;
constexpr float kArchRange = 30;
constexpr float kLowestDefendedMultiplier = 0.15f;
constexpr float kDefendedMultiplierRange = 0.85f;
constexpr float kPowerupEdge = 0.25f;

constexpr Color kHydratedColor{0, 0, 1, 1};
constexpr Color kDehydratedColor{1, 0, 0, 1};
constexpr float kWarningDelay = 1.25f;

bool IsUsing(Powerup powerup) {
    return SessionVars::instance->usingPowerups[powerup];
}

/// How much of a contest between two stats the first one wins, from 0 to 1.
float Advantage(float own, float opposing, bool boosted) {
    // Stats of 30 against 10 give 0.75, and a powerup lifts that to 1. An own stat of 0 gives 0,
    // which also avoids dividing 0 by 0.
    const float share = own > 0 ? own / (own + opposing) : 0;
    return std::clamp(share + (boosted ? kPowerupEdge : 0), 0.f, 1.f);
}

}  // namespace

void GameRoster::OnEnable() {
    const SessionVars& session = *SessionVars::instance;
    // Practice takes the choice from the session's own flag instead of the current tournament.
    female_ = session.goToPractice ? session.showingFemales : session.currentTournament.isFemale;
    players_ = {Players::GetActiveStarter(female_), Players::GetActiveBackup(female_)};
}

void GameRoster::Start() {
    // This hides only the drawing. ShowWarning still switches the object on and off, and the
    // timeout button still learns of the dehydration.
    if (PlayerPrefsHelper::GetInt(prefs::kSprintBarsOff) == 1) hydrationWarning->SetVisible(false);
    UpdateBars();
}

void GameRoster::SetPlayerInGame(int player) {
    playerInGame_ = player;
    // The warning belonged to the player who leaves. With it cleared, UpdateBars can start a new
    // delay if the one coming in is low too.
    ShowWarning(false);
    UpdateBars();
}

void GameRoster::SetStarterPlayerNum(int num) {
    players_[kStarter] = Players::GetStarter(female_, num);
}

float GameRoster::GetStat(int statNum) const {
    return GetPlayerObjectInGame().GetStatByNum(statNum);
}

// A stat of 25 gives 0.95 + 25 * 0.1 / 50 = 1, and from 50 on the scale stays at 1.05.
float GameRoster::GetScaleFromSizeStat(int sizeStat) {
    const float growth = static_cast<float>(sizeStat) * (kLargestScale - kSmallestScale) / kSizeStatForLargest;
    return std::min(kSmallestScale + growth, kLargestScale);
}

float GameRoster::GetCurrentPlayerSize() const {
    return GetScaleFromSizeStat(static_cast<int>(GetStat(Players::SIZE)));
}

float GameRoster::GetCurrentPlayerJumpForce() const {
    return kJumpForce;
}

float GameRoster::GetEnergyRegenerationSpeed() const {
    return IsUsing(Protein) ? kEnergyRegenerationWithProtein : kEnergyRegeneration;
}

float GameRoster::GetCurrentShootingArch(float oppConStat) const {
    const bool boosted = IsUsing(Chalk) || SessionVars::instance->goToPractice;
    // A share of 0.75 gives 60 + 30 * 0.75 = 82.5 degrees, and the full share gives 90.
    return kLowestArch + kArchRange * Advantage(GetStat(Players::SHOOTING), oppConStat, boosted);
}

float GameRoster::GetCurrentDefendedMultiplier(float oppDefStat) const {
    // Here the user's speed is set against the rival's defense. Equal stats give 0.15 + 0.85 * 0.5
    // = 0.575.
    return kLowestDefendedMultiplier +
           kDefendedMultiplierRange * Advantage(GetStat(Players::SPEED), oppDefStat, IsUsing(Grip));
}

float GameRoster::GetPlayerHydration(int player) const {
    // Any other number reads as full, so AddPlayerHydration turns it away before it indexes the
    // array.
    return player == kStarter || player == kBackup ? playerHydration_[player] : 1;
}

void GameRoster::UsePlayerHydration(float amountUsed) {
    float& hydration = playerHydration_.at(playerInGame_);
    // From 0.5, a cost of 0.6 stops at 0.05, which is just what IsLowOnHydration counts as low.
    hydration = std::max(hydration - amountUsed, kLowHydration);
    UpdateBars();
}

bool GameRoster::AddPlayerHydration(int player, float amount) {
    // Hidden even if the drink is refused. If the player is still low after drinking, UpdateBars
    // starts the delay again.
    if (player == playerInGame_) ShowWarning(false);
    if (PlayerHydrationIsFull(player)) return false;
    playerHydration_[player] = std::min(playerHydration_[player] + amount, 1.f);
    UpdateBars();
    return true;
}

void GameRoster::SprintBarInRed(bool /*isRed*/) {
    UpdateBars();
}

void GameRoster::UpdateBars() {
    // Once the score has ended the match, a warning would be of no use, so the bar keeps its
    // normal colour.
    const bool low = IsLowOnHydration() && !gameController->IsEndOfGame();
    hydrationBarFill->color = low ? kDehydratedColor : kHydratedColor;
    hydrationBarFill->object().SetLocalScale({GetPlayerHydration(playerInGame_), 1});
    if (!low)
        ShowWarning(false);
    else if (!hydrationWarning->object().IsActiveSelf())
        StartRoutine(WarnIfStillLow());
}

Routine GameRoster::WarnIfStillLow() {
    co_await Seconds(kWarningDelay);
    // A drink, a substitution or the end of the match may have come during the delay, so the state
    // is checked again.
    if (!IsLowOnHydration() || gameController->IsDecided()) co_return;
    ShowWarning(true);
    GameSounds::instance->Play_gulp();
}

void GameRoster::ShowWarning(bool shown) {
    hydrationWarning->object().SetActive(shown);
    timeoutButton->SetIsDehydrated(shown);
}

}  // namespace dunkora
