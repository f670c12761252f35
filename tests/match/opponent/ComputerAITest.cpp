/*
 * Runs the computer player against a user who does nothing, to check that it defends and that it
 * scores at a beatable pace.
 */
#include "match/hud/GameScore.h"
#include "match/opponent/ComputerAI.h"
#include "support/DrillTest.h"

namespace dunkora {
namespace {

using ComputerAITest = DrillTest;

TEST_F(ComputerAITest, ItGuardsBetweenTheUserAndItsHoop) {
    drill->Stage(*user, 8, -4);
    computer->computerAI->SetEnabled(true);
    EXPECT_TRUE(RunUntil([&] { return user->IsCloselyDefended(); }, 4));
}

TEST_F(ComputerAITest, LeftAloneItScoresButCannotWinTheFirstTournament) {
    game = LaunchMatch(*this, 0, 1);
    user = game->playerController;
    // An idle user would catch a toss now and then, and hold it.
    user->stature->SetActive(false);
    const auto reaches = [&](int points, double seconds) {
        return RunUntil(
            [&] {
                // A message on screen would hold up the match with nobody there to dismiss it.
                if (game->showingMsg) Tap("ResumeButton");
                return game->score->player2Score >= points;
            },
            seconds);
    };
    EXPECT_TRUE(reaches(7, 300));
    // This continues from 7 points: the computer must not manage the last 4 within 30 more
    // seconds.
    EXPECT_FALSE(reaches(11, 30));
}

}  // namespace
}  // namespace dunkora
