/*
 * Feeds the figure's animator with the signals a game would send and checks the states, limb
 * positions and ball position that follow. Signal turns a line of words into animator parameters,
 * and time then has to pass before the state is read. Parameters keep their values between calls,
 * so the long playthrough is one chain in which each step starts from what the earlier ones left.
 * The pose test bypasses the transitions and places the animator directly in every state.
 */
#include <sstream>

#include "LookFixture.h"
#include "presentation/look/FigureRig.h"
#include "scenes/figure/Figure.h"

namespace dunkora {
namespace {

struct FigureTest : LookFixture {
    // Base classes are built before members, so the fixture's stage exists by the time the figure
    // is placed on it.
    Figure figure = BuildFigure(stage);

    /// Words are "Trigger", "+Bool", "-Bool" and "Float=1.5".
    void Signal(const std::string& words) const {
        std::istringstream stream(words);
        for (std::string word; stream >> word;) {
            // Only the first character counts as a bool's sign, so the minus in "vSpeed=-3" stays
            // part of the number. Text after the equals sign that is not a number makes std::stof
            // throw.
            if (const auto equals = word.find('='); equals != std::string::npos)
                figure.animator.SetFloat(word.substr(0, equals), std::stof(word.substr(equals + 1)));
            else if (word[0] == '+' || word[0] == '-')
                figure.animator.SetBool(word.substr(1), word[0] == '+');
            else
                figure.animator.SetTrigger(word);
        }
    }
};

TEST_F(FigureTest, FollowsThePlayerThroughAGame) {
    struct Step {
        const char* signals;
        double seconds;
        const char* state;
    };
    // An empty signal only lets time pass, to see a state move on by itself: LandWithBall, for
    // example, settles into TripleThreat.
    for (const auto& [signals, seconds, state] : std::vector<Step>{
             {"Speed=6", 0.2, "Run"},
             {"Speed=0 StartSpringing +Springing", 0.14, "Crouch"},
             {"-Ground vSpeed=10 -Springing", 0.3, "Block"},
             {"+HasBall +HasTripleThreat PickupBallMiddle vSpeed=-3", 0.3, "Rebound"},
             {"+Ground vSpeed=0", 0.1, "LandWithBall"},
             {"", 0.4, "TripleThreat"},
             {"+WindingUpFirstDribble", 0.35, "Jab"},
             {"-WindingUpFirstDribble -HasTripleThreat Speed=5", 0.2, "DribbleRun"},
             {"Speed=0.6", 0.2, "DribblePush"},
             {"Speed=4 BeetDefender", 0.2, "Crossover"},
             {"Speed=0", 0.6, "Dribble"},
             {"StepBackTrigger +StepBack", 0.4, "StepBack"},
             {"-StepBack Speed=-2", 0.2, "DribbleBack"},
             {"Speed=0 StartJumpShotWindup +WindingUp", 0.2, "WindUp"},
             {"-WindingUp", 0.1, "PumpFake"},
             {"", 0.6, "Protect"},
             {"StartJumpShotWindup +WindingUp", 0.4, "WindUp"},
             {"-Ground vSpeed=9", 0.4, "JumpShot"},
             {"-HasBall -WindingUp +ShootingBall vSpeed=0", 0.25, "Release"},
             {"-ShootingBall +Ground +IsDefending", 0.5, "Guard"},
             {"Speed=-4", 0.2, "GuardBack"},
             {"+HasBall -IsDefending +HasTripleThreat PickupBall Speed=0", 0.1, "PickUpLow"},
             {"-HasBall BallStolen", 0.2, "Stolen"},
             {"+HasBall CatchOnGround", 0.1, "CatchHigh"},
             {"StartLayup +WindingUp +LastShotWasLayup -Ground", 0.3, "Layup"},
             {"-HasBall -WindingUp +ShootingBall", 0.2, "LayupRelease"},
             {"-ShootingBall +HasBall +Ground", 0.3, "TripleThreat"},
             {"StartDunk +WindingUp -Ground", 0.4, "Dunk"},
             {"-HasBall -WindingUp CompleteDunk", 0.7, "Slam"},
             {"vSpeed=-4", 0.3, "Fall"},
             {"+Ground vSpeed=0 +GameOver", 0.5, "Cheer"},
             {"-Ground vSpeed=12", 0.2, "CheerJump"},
             {"GuiAnim", 2, "GuiSpin"},
         }) {
        Signal(signals);
        Wait(seconds);
        // This stops at the first wrong state, since the steps after it would start from the wrong
        // place.
        ASSERT_EQ(figure.animator.CurrentState(), state) << "after " << signals;
    }
}

TEST_F(FigureTest, AFlourishThatCameAtTheWrongMomentIsNotPlayedLater) {
    Signal("+HasBall -Ground");
    Wait(0.1);
    // The figure is in the air here. On the ground this trigger leads to Crossover, so a trigger
    // that stayed set would fire on landing and show up instead of DribbleRun.
    Signal("BeetDefender");
    Wait(0.3);
    Signal("+Ground Speed=5");
    Wait(0.35);
    EXPECT_EQ(figure.animator.CurrentState(), "DribbleRun");
}

TEST_F(FigureTest, NoClipAsksALimbForMoreThanItsReachOrSinksTheBall) {
    // With the animator switched off it does not move on by itself, and each pose stays at the
    // point Play chose.
    figure.animator.SetEnabled(false);
    for (const auto& state : figure.animator.Graph().states) {
        // Twenty-one poses per clip, 0.05 apart, take in both its first and its last moment.
        for (int step = 0; step <= 20; ++step) {
            figure.animator.Play(state.name, static_cast<float>(step) / 20);
            engine.Frame(0.01);
            // A limb whose target is out of reach ends short of it, and that shows as a distance
            // between the two.
            for (const auto& limb : figure.rig.Get<FigureRig>()->limbs)
                EXPECT_LT(glm::distance(limb.end->Position(), limb.target->Position()), 0.08f)
                    << state.name << " " << step << " " << limb.end->name;
            EXPECT_GT(figure.ballTarget.Position().y, 0.24f) << state.name;
        }
    }
}

TEST_F(FigureTest, TheBallChangesSidesWithTheFigure) {
    engine.Frame(0.01);
    const float ahead = figure.ballTarget.Position().x;
    // Without this, a ball at x = 0 would pass the mirrored check below without having changed
    // sides.
    ASSERT_GT(ahead, 0);
    figure.rig.SendMessage("SetFlip", 1);
    // No frame runs after the message, so the flip has to take effect at once.
    EXPECT_FLOAT_EQ(figure.ballTarget.Position().x, -ahead);
}

}  // namespace
}  // namespace dunkora
