/*
 * Keeps the score totals apart from the digits on the board. AddShot starts a count from the old
 * scores and raises the total at once, so a reader of the total gets the final value while CountUp
 * is still writing the digits in between. Each counted point starts its own bounce and may draw a
 * crowd sound. The crowd stays silent until the first Reset, which switches those sounds on.
 */
#include "match/hud/GameScore.h"

#include "career/model/Tournament.h"
#include "core/audio/GameSounds.h"
#include "match/flow/GameController.h"
#include "online/model/PlayFabLeaderboard.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Random.h"
#include "platform/ui/Text.h"
#include "roster/model/TeamName.h"

namespace dunkora {
namespace {

// A point takes 0.15 + 0.05 = 0.2 s, as long as one bounce (0.05 before it, 0.1 growing and
// holding, 0.05 back), so one bounce ends as the next begins.
constexpr float kBeforeDigit = 0.15f;
constexpr float kAfterDigit = 0.05f;
constexpr float kBounceStep = 0.05f;
constexpr float kBounceHold = 0.1f;
constexpr float kCheerBounce = 1.03f;
constexpr float kGroanBounce = 1.01f;

void PlayCrowdReaction(bool cheer) {
    GameSounds& sounds = *GameSounds::instance;
    // Rolls above 75, or above 50 for a groan, play nothing.
    const int roll = Random::Int(0, 100);
    if (!cheer) {
        if (roll <= 50) sounds.Play_crowd_boo_01();
    } else if (roll <= 25) {
        sounds.Play_crowd_long_cheer_01();
    } else if (roll <= 50) {
        sounds.Play_quick_applause();
    } else if (roll <= 75) {
        sounds.Play_applause();
    }
}

void WriteDigits(int score, Text& tens, Text& units) {
    // A score of 7 gives 0 and 7; from 100 on, the tens text gets two digits.
    tens.SetText(std::to_string(score / 10));
    units.SetText(std::to_string(score % 10));
}

}  // namespace

void GameScore::Start() {
    const GameController& game = *gameController;
    if (game.inTutorial || game.inScrimmage) {
        roundName->SetTerm(Term{"FIRST TO 7 POINTS"});
        score1Name->SetTerm(Term{"YOU"});
        score2Name->SetTerm(Term{"OPPONENT"});
        // In the tutorial the board stays hidden until Reset shows it.
        visual->SetActive(game.inScrimmage);
    } else if (game.twoPlayerMode) {
        roundName->SetTerm(Term{"FIRST TO 12 POINTS"});
        score1Name->SetTerm(Term{"GREEN"});
        score2Name->SetTerm(Term{"PINK"});
    } else if (game.IsPractice()) {
        roundName->SetTerm(Term{"PRACTICE"});
        score1Name->SetText(TeamName::GetTeamName());
        score2Name->SetText("");
    } else if (game.IsLiveEvent()) {
        score1Name->SetText("CURRENT");
        score2Name->SetText("BEST ENTRY");
    } else {
        roundName->SetTerm(Term{game.GetTournament().GetCurrentRoundName()});
        score1Name->SetText(TeamName::GetTeamName());
        score2Name->SetText(game.GetTournament().GetCurrentOpponentName());
    }
    ShowScores(0, 0);
}

void GameScore::Reset() {
    // A count left running would write its old digits over the zeros.
    countUp_.Stop();
    player1Score = player2Score = 0;
    ShowScores(0, 0);
    visual->SetActive(true);
    playCrowdReactionSounds_ = true;
}

void GameScore::AddShot(bool isEnemyBasket, int pointValue) {
    // The scores go in as they stood before the basket: from 4, three points make the board read
    // 5, 6 and 7. If the total were raised first, the count would start from 7.
    countUp_ = StartRoutine(CountUp(isEnemyBasket, pointValue, player1Score, player2Score));
    (isEnemyBasket ? player2Score : player1Score) += pointValue;
}

Routine GameScore::CountUp(bool isEnemyBasket, int pointValue, int shown1, int shown2) {
    // With two people playing, a basket on either side is cheered.
    const bool cheer = !isEnemyBasket || gameController->twoPlayerMode;
    for (int point = 0; point < pointValue; ++point) {
        ++(isEnemyBasket ? shown2 : shown1);
        if (playCrowdReactionSounds_) PlayCrowdReaction(cheer);
        StartRoutine(Bounce(cheer));
        co_await Seconds(kBeforeDigit);
        ShowScores(shown1, shown2);
        co_await Seconds(kAfterDigit);
    }
}

Routine GameScore::Bounce(bool cheer) {
    if (cheer) GameSounds::instance->Play_chime_shimmer();
    co_await Seconds(kBounceStep);
    if (cheer) GameSounds::instance->Play_coin_glow();
    Tween::Scale(*visual, Vec2(cheer ? kCheerBounce : kGroanBounce), kBounceStep).With(Ease::OutQuad);
    co_await Seconds(kBounceHold);
    Tween::Scale(*visual, Vec2(1), kBounceStep).With(Ease::OutQuad);
}

void GameScore::ShowScores(int score1, int score2) {
    UpdateScoreBoard(score1, gameController->IsLiveEvent() ? PlayFabLeaderboard::CurrentSeason().currentEntry : score2);
}

void GameScore::UpdateScoreBoard(int score1, int score2) {
    WriteDigits(score1, *score1A, *score1B);
    WriteDigits(score2, *score2A, *score2B);
}

}  // namespace dunkora
