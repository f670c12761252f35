/*
 * Plays the Zindle board in its own scene and checks the balances, widgets and analytics events
 * that come of it. The fixture opens the board in one of two modes: one takes a zindle from the
 * balance for each drop, the other is a stand-alone game that adds up points until a game-over
 * slot. Balance and mode are set before the scene loads, and the fixture's reference to the board
 * is renewed at each opening. Tests of payment fill every slot with one prize, so that where the
 * ball lands cannot change the outcome.
 */
#include <algorithm>
#include <array>
#include <functional>

#include <gmock/gmock.h>

#include "career/model/TourRequests.h"
#include "core/model/Currency.h"
#include "core/widgets/NumTallyUpper.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Random.h"
#include "platform/ui/Text.h"
#include "roster/model/BagStock.h"
#include "support/ModelTest.h"
#include "zindle/board/Zindle.h"
#include "zindle/board/ZindleGameController.h"
#include "zindle/model/ZindleMode.h"
#include "zindle/slots/DunkoraPrizeReward.h"
#include "zindle/slots/PrizeSlotHolder.h"
#include "zindle/slots/PrizeSlotUI.h"
#include "zindle/standalone/ZindleGameResults.h"

namespace dunkora {
namespace {

using enum PrizeSlot::SlotType;
using testing::Contains;
using testing::StartsWith;

class ZindleBoardTest : public ModelTest {
protected:
    void OpenBoard(int zindles) {
        // The balance is stored ahead of the load, so that the board opens with it. After a
        // relaunch this has to be called again, because `board` still refers to the earlier scene.
        Store("ZINDLES", zindles);
        Scene::Load("Zindle");
        UntilScene("Zindle");
        board = Scene::FindFirst<ZindleGameController>();
    }

    void OpenStandAloneBoard() {
        // The mode must be chosen before the scene is built. A balance of 0 does not stop drops
        // here, as it does in the other mode.
        PerLaunch<ZindleMode>().dunkoraBuild = false;
        OpenBoard(0);
    }

    void UntilShown(const Object& object) {
        ASSERT_TRUE(RunUntil([&] { return object.IsActive(); })) << object.name;
    }

    /// Puts `prize` in every slot and drops the ball.
    void DropOnto(const PrizeSlot& prize) {
        // The button shows that the board is ready for a ball. The slots are filled after that and
        // right before the press, so that the dealt prizes are replaced.
        UntilShown(*board->dropBallButton);
        board->prizeSlotHolder->slots.fill(prize);
        Tap("DropButton");
        ASSERT_TRUE(RunUntil([&] { return board->zindle->DidReachPrizeSlot(); }));
    }

    /// A whole stand-alone game, which ends with `points`.
    void PlayFor(int points) {
        // From the second game on, the last game's results are still open and have to be left
        // first. The first ball then brings all the points and the second adds 0 and ends the
        // game, so the total is exactly `points`.
        if (board->gameResults->object().IsActive()) Tap("NewGameButton");
        DropOnto({"", SmallPrize, points});
        DropOnto({"", GameOver, 0});
        UntilShown(board->gameResults->object());
    }

    // Takes the slot whose centre is nearest to the ball sideways, whatever their heights. It is
    // worked out from positions alone, so it can be held against the slot the game reports.
    int SlotUnderBall() const {
        const auto& slots = board->prizeSlotHolder->prizeSlotHolderUI->slots;
        const float x = board->zindle->object().Position().x;
        const auto distance = [x](const Ref<Object>& slot) { return std::abs(slot->Position().x - x); };
        return static_cast<int>(std::ranges::min_element(slots, {}, distance) - slots.begin());
    }

    Ref<ZindleGameController> board;
};

TEST_F(ZindleBoardTest, EveryDropComesToRestInTheSlotThatPaidAndEverySlotIsReached) {
    constexpr int kDrops = 1000;
    // Coarse frames keep a thousand drops affordable, and the ball has to come to rest at this
    // rate too.
    framesPerSecond = 10;
    OpenBoard(kDrops);
    std::array<int, kNumPrizeSlots> landings{};
    for (int drop = 0; drop < kDrops; ++drop) {
        UntilShown(*board->dropBallButton);
        Wait(Random::Float(0, 0.5f));
        board->DropBall();
        ASSERT_TRUE(RunUntil([&] { return board->dunkoraPrizeReward->object().IsActive(); }, 20))
            << "drop " << drop << " is stuck at x " << board->zindle->object().LocalPosition().x << ", y "
            << board->zindle->object().LocalPosition().y;

        const int slot = SlotUnderBall();
        ++landings[slot];
        auto events = TakeEvents();
        // Other events are dropped, and the match below then demands exactly one landing. The
        // blank after the number keeps slot 1 from passing for slot 10.
        std::erase_if(events, [](const std::string& event) { return !event.starts_with("REACHED_SLOT"); });
        ASSERT_THAT(events, testing::ElementsAre(StartsWith("REACHED_SLOT slotNum:" + std::to_string(slot) + " ")));
        board->dunkoraPrizeReward->CloseOnClick();
        board->ClosedDunkoraPrizeReward();
    }
    // Keeps the spread in the test's results, even when the test passes.
    RecordProperty("landings", testing::PrintToString(landings));
    // The least allowed is a third of an even share, rounded down at both divisions.
    EXPECT_THAT(landings, testing::Each(testing::Ge(kDrops / kNumPrizeSlots / 3)));
    EXPECT_EQ(Currency::GetNumZindles(), 0);
}

TEST_F(ZindleBoardTest, ABallBalancedOnAPegIsNudgedOff) {
    OpenBoard(1);
    UntilShown(*board->dropBallButton);
    board->DropBall();
    // Only the sideways position changes. The ball keeps its height and starts dead centre, at x
    // 0.
    board->zindle->object().SetLocalPosition({0, board->zindle->object().LocalPosition().y});
    EXPECT_TRUE(RunUntil([&] { return board->zindle->DidReachPrizeSlot(); }));
}

TEST_F(ZindleBoardTest, EachKindOfPrizeIsPaidAsThePopUpOpens) {
    OpenBoard(3);
    // One scene serves all three balls, so the pop-up and its icons stay the same objects
    // throughout.
    const DunkoraPrizeReward& popUp = *board->dunkoraPrizeReward;
    const struct {
        PrizeSlot prize;
        const char* balance;
        Ref<Object> icon;
    } cases[] = {
        {{"900", CashPrize, 900}, "CASH_REV_zindle", popUp.cashIcon},
        {{"1", BagPrize, 1}, BagStock::kNumStandardBagsKey, popUp.bagIcon},
        {{"25", GoldPrize, 25}, "GOLD_REV_zindle", popUp.goldIcon},
    };
    for (const auto& [prize, balance, icon] : cases) {
        SCOPED_TRACE(balance);
        DropOnto(prize);
        UntilShown(popUp.object());
        // Read before anything is tapped, so the payment cannot depend on the pop-up being closed.
        EXPECT_EQ(Stored(balance), prize.amount);
        EXPECT_EQ(popUp.amount->Shown(), prize.label);
        // Going over all the icons proves both that the right one shows and that the other two do
        // not.
        for (const auto& other : cases) EXPECT_EQ(other.icon->IsActive(), other.icon == icon);
        EXPECT_EQ(PendingTourRequests().showGoldAnim, prize.type == GoldPrize);
        Wait(0.5);
        EXPECT_EQ(board->largePrizeEffect->IsActive(), prize.type != CashPrize);
        Tap("ContinueButton");
    }
    // The three zindles are used up, so the board offers to go on instead of another drop.
    UntilShown(*board->continueButton);
    // The totals equal the single prizes, so no ball was paid twice or into the wrong balance.
    EXPECT_EQ(Currency::GetCurrentCash(), 900);
    EXPECT_EQ(Currency::GetCurrentGold(), 25);
}

TEST_F(ZindleBoardTest, ABallCutShortIsPaidOrGivenBackByTheNextLaunch) {
    options.offline = true;
    const PrizeSlot prize{"900", CashPrize, 900};
    const struct {
        const char* when;
        // The moment at which the launch is cut off. A ball still falling has earned nothing and
        // comes back, giving 0 cash and 1 zindle. From the landing on the prize counts, giving 900
        // cash and 0 zindles.
        std::function<bool(const ZindleGameController&)> until;
        int cash, zindles;
    } cases[] = {
        {"falling", [](const auto& b) { return b.zindle->body->Velocity().y < -1; }, 0, 1},
        {"landed", [](const auto& b) { return b.zindle->DidReachPrizeSlot(); }, 900, 0},
        {"paid", [](const auto& b) { return b.dunkoraPrizeReward->object().IsActive(); }, 900, 0},
    };
    for (const auto& [when, until, cash, zindles] : cases) {
        SCOPED_TRACE(when);
        Relaunch();
        // A relaunch keeps the files, so what the case before left in these keys has to be
        // cleared.
        Store("CASH_REV_zindle", 0);
        Store("ZINDLES_COLLECTED_unfinishedDrop", 0);
        OpenBoard(1);
        UntilShown(*board->dropBallButton);
        board->prizeSlotHolder->slots.fill(prize);
        Tap("DropButton");
        ASSERT_TRUE(RunUntil([&] { return until(*board); }));
        // The launch ends here, as if killed: nothing more of it reaches the save.
        Launch();
        Wait(0.1);
        EXPECT_EQ(Stored("CASH_REV_zindle"), cash);
        EXPECT_EQ(Stored("ZINDLES"), zindles);
        // A ball given back is also tallied under its own key, so both counts share one expected
        // number.
        EXPECT_EQ(Stored("ZINDLES_COLLECTED_unfinishedDrop"), zindles);
    }
}

TEST_F(ZindleBoardTest, SecondPressesAreIgnored) {
    OpenBoard(3);
    UntilShown(*board->dropBallButton);
    Wait(0.5);
    const std::vector<SeenButton> buttons = LiveButtons();
    const auto drop = std::ranges::find_if(buttons, [](const SeenButton& seen) { return seen.Matches("DropButton"); });
    // The button's place is looked up once, so that the second tap lands there whether or not the
    // button is still live.
    ASSERT_NE(drop, buttons.end());
    TapAt(drop->middle);
    TapAt(drop->middle);
    // Two taps take one zindle: 3 - 1 = 2.
    EXPECT_EQ(Currency::GetNumZindles(), 2);

    UntilShown(board->dunkoraPrizeReward->object());
    board->ClosedDunkoraPrizeReward();
    Wait(0.5);
    // Closing is reported again half a second late, which must not make another ball ready.
    board->ClosedDunkoraPrizeReward();
    UntilShown(*board->dropBallButton);
    board->DropBall();
    // A second ball made ready would bring the button back while this one falls.
    Wait(0.7);
    EXPECT_FALSE(board->dropBallButton->IsActive());
}

TEST_F(ZindleBoardTest, NoBallDropsWithoutAZindle) {
    OpenBoard(0);
    // With nothing to drop, the way out is the continue button, so Escape must not open the exit
    // box over it.
    PressKey(Key::Escape);
    Wait(1);
    EXPECT_FALSE(board->dropBallButton->IsActive());
    EXPECT_TRUE(board->continueButton->IsActive());
    EXPECT_FALSE(board->exitBox->IsActive());

    // The balance can also be overwritten while the ball waits.
    LoadScene("Elsewhere");
    OpenBoard(1);
    UntilShown(*board->dropBallButton);
    // Emptied after the button has appeared, so the drop itself has to look at the balance again.
    Store("ZINDLES", 0);
    Tap("DropButton");
    Wait(10);
    EXPECT_FALSE(board->zindle->DidReachPrizeSlot());
    EXPECT_TRUE(board->continueButton->IsActive());
}

TEST(PrizeSlotTest, GameOversGrowWithTheBallNumber) {
    // One game over fewer than the ball's number, but at most 4: ball 3 gets 2, and ball 40 still
    // gets 4.
    for (const auto& [ball, gameOvers] : {std::pair{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {40, 4}})
        EXPECT_EQ(std::ranges::count(SetupSlotsForZindle(ball), GameOver, &PrizeSlot::type), gameOvers) << ball;
}

TEST_F(ZindleBoardTest, TheStandAloneSecondBallDealsOneGameOverTile) {
    OpenStandAloneBoard();
    DropOnto({"75", SmallPrize, 75});
    UntilShown(*board->dropBallButton);
    int gameOverTiles = 0;
    for (const auto& slot : board->prizeSlotHolder->prizeSlotHolderUI->slots) {
        const Text& label = *slot->GetInChildren<PrizeSlotUI>()->label;
        // Tiles are told by their term and not by the shown text, which is checked on its own
        // below.
        if (label.TermKey() == "ZINDLE GAME OVER") {
            ++gameOverTiles;
            EXPECT_EQ(label.Shown(), "GAME OVER");
        }
    }
    EXPECT_EQ(gameOverTiles, 1);
}

TEST_F(ZindleBoardTest, StandAlonePointsAddUpAndANewGameStartsOver) {
    OpenStandAloneBoard();
    // Label and amount differ on purpose here. The score goes by the amount: 5000 + 75 + 0 =
    // 5,075.
    DropOnto({"2000", GrandPrize, 5000});
    DropOnto({"75", SmallPrize, 75});
    DropOnto({"0", NoPrize, 0});
    DropOnto({"GAME OVER", GameOver, 0});
    UntilShown(board->gameResults->object());
    EXPECT_EQ(board->headingText->Shown(), "BALL 4");
    EXPECT_EQ(board->scoreAmtText->text->Shown(), "5,075");
    EXPECT_EQ(board->gameResults->scoreAmtText->Shown(), "5,075");

    Tap("NewGameButton");
    Wait(1);
    // Heading and score are back at their start, while the best score outlives the game.
    EXPECT_EQ(board->headingText->Shown(), "ZINDLE");
    EXPECT_EQ(board->scoreAmtText->text->Shown(), "0");
    EXPECT_EQ(board->bestScoreText->Shown(), "BEST: 5,075");
}

TEST_F(ZindleBoardTest, AStandAloneGameIsKeptFromTheBallThatEndsIt) {
    OpenStandAloneBoard();
    DropOnto({"500", MedPrize, 500});
    DropOnto({"GAME OVER", GameOver, 0});
    // Makes sure that the launch is cut off between the landing and the results.
    ASSERT_FALSE(board->gameResults->object().IsActive());
    // The launch ends before the results show, as if killed.
    Relaunch();
    EXPECT_EQ(Stored("NUM_WINS"), 1);
    EXPECT_EQ(Stored("ZINDLE_BEST"), 500);
    // Three counts are checked in one sum, so a failure does not tell which of them was left over.
    EXPECT_EQ(Stored("ZINDLES") + Stored("ZINDLE_IN_PLAY") + Stored("NUM_ZINDLE_PRIZES"), 0);
}

TEST_F(ZindleBoardTest, TheRatingPromptFollowsOneNewBestFromTheFifthGame) {
    options.offline = true;
    Relaunch();
    Store("NUM_WINS", 3);
    OpenStandAloneBoard();
    const struct {
        int points;
        bool newBest, prompt;
    } games[] = {{100, true, false}, {100, false, false}, {101, true, true}, {102, true, false}};
    // Starting from 3, the games count as 4 to 7. The fourth is a new best too early, the fifth
    // only equals it, the sixth beats it and prompts, and the seventh is a new best after the
    // prompt was already shown.
    for (const auto& [points, newBest, prompt] : games) {
        PlayFor(points);
        SCOPED_TRACE(Stored("NUM_WINS"));
        EXPECT_EQ(board->gameResults->newBestBox->IsActive(), newBest);
        ASSERT_EQ(board->gameResults->coachRatePrompt->IsActive(), prompt);
        if (prompt) Tap("OK");
    }
    EXPECT_EQ(Stored("ZINDLE_BEST"), 102);
    EXPECT_THAT(TakeEvents(), Contains(StartsWith("PLAYED_")).Times(1));
}

TEST_F(ZindleBoardTest, ALoadedAdPutsOffTheRatingPrompt) {
    // One game brings the count to 20, the milestone in the event below. It is also a new best
    // past the fifth game, which could otherwise bring the prompt.
    Store("NUM_WINS", 19);
    Store("MIN_SEC_BETWEEN_AD", 90);
    OpenStandAloneBoard();
    PlayFor(100);
    EXPECT_THAT(TakeEvents(), Contains("SHOW_INT_AD num_wins:20 MIN_SEC_BETWEEN_AD:90 num_wins_milestone:20"));
    EXPECT_FALSE(board->gameResults->coachRatePrompt->IsActive());
    // The prompt is not marked as shown, so it has only been put off.
    EXPECT_EQ(Stored("SHOWED_RATE_PROMPT"), 0);
}

}  // namespace
}  // namespace dunkora
