/*
 * Gives both players their size, jump, energy regeneration, shooting arch and defended multiplier,
 * and dresses them. The user's numbers come from the roster and the rival's from GameComputer; in
 * both, arch and multiplier are weighed against the other side's stats, so a change of player on
 * one side shifts the other side's numbers too. Both sets end in the same step, which writes them
 * to a PlayerController. PreparePlay asks for sprites and then stats at every play, so a new half
 * or a substitution takes effect from the next play on.
 */
#include <fmt/core.h>

#include "career/model/Tournaments.h"
#include "match/flow/GameController.h"
#include "match/flow/GameRoster.h"
#include "match/model/MatchRules.h"
#include "match/opponent/ComputerAI.h"
#include "match/opponent/GameComputer.h"
#include "match/player/PlayerController.h"
#include "match/player/Shooter.h"
#include "platform/ui/Text.h"
#include "presentation/look/PlayerVisual.h"
#include "presentation/look/Uniform.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/model/CustomItems.h"
#include "roster/model/Players.h"

namespace dunkora {
namespace {

constexpr PlayerTuning kTwoPlayerTuning{
    .size = 1, .jumpForce = 480, .energyRegeneration = 1.5f, .shootingArch = 80, .defendedMultiplier = 0.45f};
constexpr float kTutorialEnergyRegeneration = 2.5f;

// The arch goes to the shooter, the other four values to the controller itself, so
// `player.shooter` must be set by then.
void Apply(const PlayerTuning& tuning, PlayerController& player) {
    player.SetSize(tuning.size);
    player.SetJumpForce(tuning.jumpForce);
    player.SetEnergyRegenerationSpeed(tuning.energyRegeneration);
    player.shooter->SetPlayerShootingArch(tuning.shootingArch);
    player.SetDefendedMultiplier(tuning.defendedMultiplier);
}

}  // namespace

bool GameController::OpponentIsOnCourt() const {
    return enemyPlayerController->IsLive();
}

void GameController::SetUpTwoPlayers() {
    // A controller may have no computer AI. Where there is one, it is switched off so that it does
    // not play for the second person.
    if (enemyPlayerController->computerAI) enemyPlayerController->computerAI->SetEnabled(false);
    Apply(kTwoPlayerTuning, *playerController);
    Apply(kTwoPlayerTuning, *enemyPlayerController);
}

PlayerTuning GameController::UserTuning() const {
    return {.size = gameRoster->GetCurrentPlayerSize(),
            .jumpForce = gameRoster->GetCurrentPlayerJumpForce(),
            .energyRegeneration = gameRoster->GetEnergyRegenerationSpeed(),
            .shootingArch = gameRoster->GetCurrentShootingArch(ComputerStat(Players::JUMP)),
            .defendedMultiplier = gameRoster->GetCurrentDefendedMultiplier(ComputerStat(Players::DEFENSE))};
}

float GameController::ComputerStat(int statNum) const {
    return GameComputer::GetStatByNum(statNum, false, tournament_->num, tournament_->currentRound);
}

void GameController::SetPlayerStats() {
    // Going on would overwrite the fixed tuning from SetUpTwoPlayers with roster and computer
    // numbers.
    if (twoPlayerMode) return;
    if (inTutorial || inScrimmage) {
        // PreparePlay has already dressed the players when it calls this, so they are dressed
        // again once the starter has been replaced. The replacement must also precede UserTuning,
        // which reads the stats of the player in the game.
        gameRoster->SetStarterPlayerNum(kTutorialStarter);
        gameRoster->SetPlayerInGame(GameRoster::kStarter);
        SetPlayerSprites();
    }
    PlayerTuning tuning = UserTuning();
    // Only the regeneration differs in the tutorial: 2.5 in place of the roster's 1.15, or 1.5
    // with protein.
    if (inTutorial) tuning.energyRegeneration = kTutorialEnergyRegeneration;
    Apply(tuning, *playerController);
    SetEnemyControllerStats();
}

void GameController::SetEnemyControllerStats() {
    // A scrimmage rates the rival as in the first half, whatever the current half is.
    const int half = inScrimmage ? 1 : currentHalf_;
    const Tournament& t = *tournament_;
    Apply(
        {.size = GameComputer::GetCurrentPlayerSize(t.type, t.num, t.currentRound, half),
         .jumpForce = GameComputer::GetCurrentPlayerJumpForce(),
         .energyRegeneration = gameComputer->GetEnergyRegenerationSpeed(),
         .shootingArch = GameComputer::GetCurrentShootingArch(gameRoster->GetStat(Players::JUMP), half),
         .defendedMultiplier = GameComputer::GetCurrentDefendedMultiplier(gameRoster->GetStat(Players::DEFENSE), half)},
        *enemyPlayerController);
}

void GameController::SetPlayerSprites() {
    if (twoPlayerMode) {
        DressForTwoPlayers(*playerVisual, 0, arenaNum_);
        DressForTwoPlayers(*enemyPlayerVisual, 1, arenaNum_);
    } else {
        playerVisual->SetVisual(gameRoster->GetPlayerObjectInGame(), CharacterSprites::Get(), *CustomItems::instance,
                                arenaNum_);
        DressOpponent();
    }
}

// The rival changes to the backup's look with the second half, while the user's look follows the
// player whom the roster has in the game.
void GameController::DressOpponent() {
    const OpponentLook look{.computerNum = gameComputer->GetComputerNum(),
                            .female = tournament_->isFemale,
                            .isBackup = currentHalf_ == 2,
                            .inScrimmage = inScrimmage};
    look.Dress(*enemyPlayerVisual, arenaNum_);
}

void GameController::SetDebugText() {
    const auto word = [](bool value) { return value ? "True" : "False"; };
    const int num = Tournaments::GetCurrentTournamentNum();
    // Worked out afresh from the roster, not read back from the controller, so the tutorial's
    // faster regeneration does not show here.
    const PlayerTuning user = UserTuning();
    debugText->SetText(fmt::format(
        "\ntNum: {} rNum: {}\nCOMPUTER STATS:Offense: {}\nD: {}\nCan: {}\nShould: {}\nShooting: {}"
        "\nUSER STATS:\nsize: {}\njump: {}\nenergy: {}\nshooting: {}\ndef: {}",
        num, Tournaments::GetCurrentRound(num), gameComputer->GetOffenseLevel(), gameComputer->GetDefenseLevel(),
        word(gameComputer->CanWin()), word(gameComputer->ShouldWin()), ComputerStat(Players::SHOOTING), user.size,
        user.jumpForce, user.energyRegeneration, user.shootingArch, user.defendedMultiplier));
}

}  // namespace dunkora
