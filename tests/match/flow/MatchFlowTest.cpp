/*
 * Plays matches by awarding baskets directly and checks what happens around them: how a match ends
 * and is recorded, how the ball is tossed, and how timeouts, half time, pausing and restarting
 * behave. Baskets, taps and waits follow one another in match time, so many waits are placed just
 * before or just after an event. Results are read from the match statistics, the stored
 * preferences and the ball's velocity.
 */
#include "core/model/Stats.h"
#include "match/breaks/TimeoutButton.h"
#include "match/flow/GameRoster.h"
#include "match/model/MatchRules.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"
#include "roster/model/Supplies.h"
#include "support/MatchTest.h"

namespace dunkora {
namespace {

using testing::FloatEq;

using MatchFlow = MatchTest;

TEST_F(MatchFlow, AForfeitOrAnAutomaticWinAfterTheLastBasketChangesNothing) {
    StartQuiet(Mode::Tournament);
    ScoreTen();
    // This basket takes the user from 10 to 12 and decides the match, so the forfeit and the
    // `EndGame` call that follow come too late to count.
    Score(kUser);
    Tap("PauseButton");
    Tap("QuitButton");
    Tap("ConfirmForfeitButton");
    game->EndGame(false);
    UntilScene("GameResults");

    EXPECT_FALSE(Stats::Match().forfeited);
    EXPECT_EQ(Stats::GetNumWins(), 1);
    EXPECT_EQ(Stats::GetNumPoints(), 12);
}

TEST_F(MatchFlow, AForfeitOnTheWayToHalfTimeEndsTheMatchWithoutARecord) {
    StartQuiet(Mode::Tournament);
    Score(kUser, 3);
    // Three baskets make 6 points, enough for half time. The forfeit has to land after the last
    // basket but before the break opens.
    Wait(1.2);
    game->ForfeitGame();
    UntilScene("GameResults", 2);

    EXPECT_TRUE(Stats::Match().forfeited);
    EXPECT_EQ(Stats::Match().p1Score, 6);
    EXPECT_EQ(Stats::GetNumWins() + Stats::GetNumLosses(), 0);
}

TEST_F(MatchFlow, AThreeCountsOnlyInTheBasketThatTheShooterAttacks) {
    StartQuiet(Mode::Tournament);
    for (const auto& [basket, points] : {std::pair{kUser, 3}, {kOpponent, 2}}) {
        UntilLive();
        // The same long shot by the user is taken in both passes; just the basket it drops into
        // differs, so it is worth 3 and then 2.
        game->ShotBall(*Scene::Instantiate(game->ballTemplate).Get<Ball>(), true, true, false, false);
        EXPECT_EQ(game->BallInBasket(basket, 0, false), points);
        EXPECT_EQ(game->BallInBasket(basket, 0, false), 0) << "the play is over";
    }
    // Both shots count as attempts from three, but the one in the wrong basket is no make.
    EXPECT_EQ(Stats::Match().num3PtShots, 2);
    EXPECT_EQ(Stats::Match().num3PtMakes, 1);
    EXPECT_EQ(game->score->player2Score, 2);
}

TEST_F(MatchFlow, ATipOffSurvivesTheLossOfItsBall) {
    StartQuiet(Mode::Tournament);
    game->ball->object().Destroy();
    Wait(1.6);
    ASSERT_TRUE(game->playingGame);
    // The upward speed shows that a new ball has really been tossed, not merely that play has
    // begun.
    EXPECT_GT(game->ball->rb->Velocity().y, 10);

    // The other way to lose the tossed ball: the user already holds one when play begins, so none
    // may be thrown in.
    Start(Mode::Tournament);
    GiveUserTheBall();
    Wait(1.6);
    EXPECT_TRUE(game->playingGame);
    EXPECT_TRUE(game->playerController->hasBall);
    EXPECT_FALSE(game->ball) << "a second ball";
}

TEST_F(MatchFlow, TheWatchdogRestartsAnInterruptedSetUpWithOneNewBall) {
    StartQuiet(Mode::Tournament);
    // With its routines stopped and its ball gone, the set-up cannot finish by itself. Nothing may
    // happen for 5.8 seconds, and play must be running by 7.7.
    game->StopRoutines();
    game->ball->object().Destroy();
    Wait(5.8);
    EXPECT_FALSE(game->ball);
    Wait(1.9);
    EXPECT_TRUE(game->playingGame);
    EXPECT_EQ(Scene::FindAll<Ball>().size(), 1u);
}

TEST_F(MatchFlow, TheTossGoesToWhoeverConceded) {
    StartQuiet(Mode::Tournament);
    UntilLive();
    EXPECT_EQ(game->ball->rb->Velocity().x, 0);
    // A positive speed carries the ball towards the opponent, who has just conceded, and a
    // negative one towards the user.
    for (const auto& [scorer, speed] : {std::pair{kUser, 1.3f}, {kOpponent, -0.95f}}) {
        Score(scorer);
        UntilLive();
        EXPECT_FLOAT_EQ(game->ball->rb->Velocity().x, speed);
    }
    // The kind of toss can vary from call to call, so several are drawn. The extra high ball gives
    // up sideways speed for height.
    for (int i = 0; i < 20; ++i) {
        const Toss hard = ChooseToss(TossTarget::Player2, 6);
        EXPECT_EQ(hard.velocity, hard.extraHighBall ? Vec2(1.7f, 12) : Vec2(1.9f, 10));
    }
}

TEST_F(MatchFlow, TheStealHintComesTwiceInAnInstallation) {
    StartQuiet(Mode::Scrimmage);
    Score(kUser, 2);
    UntilText("YOU CAN STEAL THE", 2);
    EXPECT_TRUE(RunUntil([] { return !IsTextVisible("YOU CAN STEAL THE"); }, 6.6));
    Score(kUser);
    UntilText("STEAL THE BALL WHEN IT IS BLINKING", 2);

    // The count is kept in the preferences, so a new match does not start it again.
    StartQuiet(Mode::Scrimmage);
    Score(kUser, 2);
    UntilLive();
    EXPECT_FALSE(IsTextVisible("STEAL THE BALL WHEN IT IS BLINKING"));
    EXPECT_EQ(Prefs().GetInt("SHOWED_STEAL"), 2);
}

using Breaks = MatchTest;

TEST_F(Breaks, ATimeoutNeedsTheBallAndThereAreThree) {
    StartQuiet(Mode::Tournament);
    Tap("TimeoutButton");
    EXPECT_TRUE(IsTextVisible("YOU CAN ONLY CALL"));

    for (const char* left : {"TIMEOUTS REMAINING: 2", "TIMEOUTS REMAINING: 1", "TIMEOUTS REMAINING: 0"}) {
        UntilLive();
        GiveUserTheBall();
        Tap("TimeoutButton");
        UntilText(left, 1);
        EXPECT_TRUE(IsTextVisible("BENCH ADVICE"));
        // The message shows before the clock stops, so the scale is read a little later.
        Wait(0.2);
        EXPECT_EQ(Time::Scale(), 0);
        Tap("ResumeButton");
        UntilLive();
        EXPECT_LT(game->ball->rb->Velocity().x, 0) << "the user keeps possession";
    }
    GiveUserTheBall();
    Tap("TimeoutButton");
    EXPECT_TRUE(IsTextVisible("YOU ARE OUT OF"));
    EXPECT_FALSE(game->showingMsg);
    const TimeoutButton& button = *game->timeoutButton;
    EXPECT_EQ(button.image->color, button.noBallColor) << "a refused timeout greys the button until the next catch";
}

TEST_F(Breaks, AtHalfTimeTheUserGivesDrinksAndSwapsPlayers) {
    Prefs().SetInt(Supplies::GetItemKey(Supplies::DRINK), 2);
    StartQuiet(Mode::Tournament);
    GameRoster& roster = *game->gameRoster;
    Score(kOpponent, 2);
    Score(kUser, 3);
    UntilText("6 - 4 : FIRST TO 11");
    EXPECT_TRUE(IsTextVisible("YOUR ENERGY WILL NOT"));
    EXPECT_FALSE(IsTextVisible("BENCH ADVICE")) << "the coach's hint takes its place";
    EXPECT_TRUE(roster.IsLowOnHydration());

    Tap("DrinkButton1");
    // The drink for player 1 was refused and cost nothing, so this one leaves 1 of the 2.
    Tap("DrinkButton0");
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::DRINK), 1) << "the fresh backup needs none";
    EXPECT_THAT(roster.GetPlayerHydration(GameRoster::kStarter), FloatEq(0.55f));
    Tap("PutInButton1");
    // The break must also survive a trip to the background.
    Background(5);
    Tap("PLAY 2ND HALF", 1);
    UntilLive();

    EXPECT_EQ(roster.GetPlayerInGame(), GameRoster::kBackup);
    EXPECT_EQ(game->GetCurrentHalf(), 2);
    EXPECT_EQ(game->ball->rb->Velocity().x, 0) << "the second half opens with a jump ball";
}

TEST_F(Breaks, GoingToTheBackgroundPausesAndResumingRestoresTheMatchSpeed) {
    Prefs().SetInt("GAMEPLAY_TIMESCALE_INCREASED", 4);
    StartQuiet(Mode::Tournament);
    UntilLive();
    Background(5);
    Frame();
    EXPECT_TRUE(IsTextVisible("PAUSED"));
    EXPECT_FALSE(IsTextVisible("RESTART"));
    EXPECT_EQ(Time::Scale(), 0);
    PressKey(Key::Escape);
    // The speed must return to the raised 1.3 of this match and not to a plain 1.
    EXPECT_FLOAT_EQ(Time::Scale(), 1.3f);
}

TEST_F(Breaks, ARestartDropsTheLastBasketAndMeetsHalfTimeAgain) {
    Start(Mode::Practice);
    ScoreTen();
    Score(kUser);
    Tap("PauseButton");
    Tap("RestartButton");
    // Long enough for the old game's ending to arrive, had the restart not cancelled it.
    Wait(4);
    ASSERT_TRUE(game) << "the old game's last basket ended the new one";
    EXPECT_EQ(game->score->player1Score, 0);
    // Half time must come at 6 points again, so the restart has to forget the earlier break.
    Score(kUser, 3);
    UntilText("PLAY 2ND HALF", 3);
}

}  // namespace
}  // namespace dunkora
