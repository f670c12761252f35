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
#include "presentation/model/CharacterSprites.h"
#include "roster/model/CustomItems.h"
#include "roster/model/Players.h"

namespace dunkora {
namespace {

constexpr PlayerTuning kTwoPlayerTuning{
    .size = 1, .jumpForce = 480, .energyRegeneration = 1.5f, .shootingArch = 80, .defendedMultiplier = 0.45f};
constexpr int kTutorialStarter = 3;
constexpr float kTutorialEnergyRegeneration = 2.5f;

/// Colours are entries of `CharacterSprites::clothingColors`.
struct Kit {
    int graphic;
    int graphicColor;
    int jersey;
    int armband;
    int pants;
};

constexpr int kGreenLook = 14;
constexpr int kPinkLook = 2;
constexpr Kit kGreenKit{.graphic = 0, .graphicColor = 11, .jersey = 0, .armband = 0, .pants = 1};
constexpr Kit kPinkKit{.graphic = 0, .graphicColor = 11, .jersey = 12, .armband = 12, .pants = 1};

constexpr int kScrimmageLook = 14;
constexpr int kScrimmageJersey = 5;
constexpr int kScrimmageShoes = 0;
constexpr int kFirstOpponentLook = 38;
/// The opponent's backup plays the second half.
constexpr int kSecondHalfLookStep = 3;
constexpr int kOddJerseyOffset = 2;
constexpr int kEvenJerseyOffset = 23;
constexpr int kNeutralColor = 4;

void Apply(const PlayerTuning& tuning, PlayerController& player) {
    player.SetSize(tuning.size);
    player.SetJumpForce(tuning.jumpForce);
    player.SetEnergyRegenerationSpeed(tuning.energyRegeneration);
    player.shooter->SetPlayerShootingArch(tuning.shootingArch);
    player.SetDefendedMultiplier(tuning.defendedMultiplier);
}

/// Trims the jersey in one of three ways, so that opponents in the same jersey still differ.
Kit KitAround(const CustomItem& jersey, std::size_t computerNum) {
    Kit kit{jersey.overlaySprite, jersey.overlayColor, jersey.color, kNeutralColor, kNeutralColor};
    if (computerNum % 3 == 0) {
        kit.armband = jersey.color;
    } else if (computerNum % 2 == 1) {
        kit.armband = jersey.overlayColor;
        kit.pants = jersey.color;
    } else {
        kit.pants = jersey.overlayColor;
    }
    return kit;
}

void Dress(PlayerVisual& visual, int look, bool female, const Kit& kit, int arenaNum) {
    Player player;
    player.num = look;
    player.isP2 = true;
    player.isFemale = female;
    const CharacterSprites& sprites = *CharacterSprites::instance;
    visual.SetVisual(player, sprites, *CustomItems::instance, arenaNum);
    visual.SetJerseyGraphicsSprite(sprites.JerseyGraphic(kit.graphic));
    visual.SetJerseyGraphicsColor(sprites.ClothingColor(kit.graphicColor));
    visual.SetJerseyColor(sprites.ClothingColor(kit.jersey));
    visual.SetArmBandColor(sprites.ClothingColor(kit.armband));
    visual.SetPantsColor(sprites.ClothingColor(kit.pants));
}

}  // namespace

bool GameController::OpponentIsOnCourt() const {
    return enemyPlayerController->IsLive();
}

void GameController::SetUpTwoPlayers() {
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
    if (twoPlayerMode) return;
    if (inTutorial || inScrimmage) {
        gameRoster->SetStarterPlayerNum(kTutorialStarter);
        gameRoster->SetPlayerInGame(GameRoster::kStarter);
        SetPlayerSprites();
    }
    PlayerTuning tuning = UserTuning();
    if (inTutorial) tuning.energyRegeneration = kTutorialEnergyRegeneration;
    Apply(tuning, *playerController);
    SetEnemyControllerStats();
}

void GameController::SetEnemyControllerStats() {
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
        Dress(*playerVisual, kGreenLook, false, kGreenKit, arenaNum_);
        Dress(*enemyPlayerVisual, kPinkLook, false, kPinkKit, arenaNum_);
    } else {
        playerVisual->SetVisual(gameRoster->GetPlayerObjectInGame(), *CharacterSprites::instance,
                                *CustomItems::instance, arenaNum_);
        DressOpponent();
    }
}

void GameController::DressOpponent() {
    // Unsigned, because in a live event the number is a preference and may be anything.
    const std::size_t num = static_cast<unsigned>(gameComputer->GetComputerNum());
    const auto jerseys = CustomItems::instance->GetItems(CustomItems::JERSEY);
    const auto allShoes = CustomItems::instance->GetItems(CustomItems::SHOES);
    const std::size_t jerseyOffset = num % 2 == 1 ? kOddJerseyOffset : kEvenJerseyOffset;
    const CustomItem& jersey = jerseys[inScrimmage ? kScrimmageJersey : (num + jerseyOffset) % jerseys.size()];
    const CustomItem& shoes = allShoes[inScrimmage ? kScrimmageShoes : num % allShoes.size()];

    const CharacterSprites& sprites = *CharacterSprites::instance;
    const std::size_t looks = (tournament_->isFemale ? sprites.p2Female : sprites.p2).size();
    const std::size_t look =
        inScrimmage ? kScrimmageLook : num + kFirstOpponentLook + (currentHalf_ == 2 ? kSecondHalfLookStep : 0);

    Dress(*enemyPlayerVisual, static_cast<int>(look % looks), tournament_->isFemale, KitAround(jersey, num), arenaNum_);
    enemyPlayerVisual->SetShoesColor(sprites.ClothingColor(shoes.overlayColor));
    enemyPlayerVisual->SetShoesFillColor(sprites.ClothingColor(shoes.color));
}

void GameController::SetDebugText() {
    const auto word = [](bool value) { return value ? "True" : "False"; };
    const int num = Tournaments::GetCurrentTournamentNum();
    const PlayerTuning user = UserTuning();
    debugText->SetText(fmt::format(
        "\ntNum: {} rNum: {}\nCOMPUTER STATS:Offense: {}\nD: {}\nCan: {}\nShould: {}\nShooting: {}"
        "\nUSER STATS:\nsize: {}\njump: {}\nenergy: {}\nshooting: {}\ndef: {}",
        num, Tournaments::GetCurrentRound(num), gameComputer->GetOffenseLevel(), gameComputer->GetDefenseLevel(),
        word(gameComputer->CanWin()), word(gameComputer->ShouldWin()), ComputerStat(Players::SHOOTING), user.size,
        user.jumpForce, user.energyRegeneration, user.shootingArch, user.defendedMultiplier));
}

}  // namespace dunkora
