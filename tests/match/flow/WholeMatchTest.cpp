/*
 * Lets the autoplayer finish a match in each mode and then checks the scene it ends in, the score
 * and what was recorded. `Start` chooses the mode, `Autoplay` runs the match, and the static
 * helpers read the statistics afterwards.
 */
#include "core/model/Stats.h"
#include "driver/Autoplay.h"
#include "support/MatchTest.h"

namespace dunkora {
namespace {

using testing::AnyOf;

/// Each mode, played to its end by touch.
class WholeMatch : public MatchTest {
protected:
    WholeMatch() { options.touchScreen = true; }

    static int TopScore() { return std::max(Stats::Match().p1Score, Stats::Match().p2Score); }
    static int GamesRecorded() { return Stats::GetNumWins() + Stats::GetNumLosses(); }
};

TEST_F(WholeMatch, TheTutorialLeadsThroughTheScrimmageToTheResults) {
    Start(Mode::Tutorial);
    std::vector<std::string> lessons;
    // The callback gathers each text once, by its term, while the match runs, since the lessons
    // are gone by the time it ends.
    Autoplay(*this, kLongestAutoplay, [&](const GameController&) {
        for (const SeenText& text : VisibleTexts())
            if (std::ranges::find(lessons, text.term) == lessons.end()) lessons.push_back(text.term);
    });

    EXPECT_THAT(lessons,
                testing::IsSupersetOf({"USE LEFT THUMB TO MOVE", "HOLD DOWN RIGHT THUMB TO JUMP",
                                       "THE BAR ABOVE YOUR HEAD IS YOUR ENERGY", "FIRST TO 7 POINTS",
                                       "HOLD DOWN RIGHT THUMB TO SHOOT", "TIP: GO UNDER HOOP TO SHOOT A LAYUP"}));
    EXPECT_EQ(Scene::Name(), "GameResults");
    // The game goes to 7, so the winner had at most 6 before the last basket; 6 and a three make
    // 9, the highest possible score.
    EXPECT_THAT(Stats::Match().p1Score, AnyOf(7, 8, 9));
    for (const char* key : {prefs::kStartedTutorial, prefs::kStartedScrim, prefs::kCompletedScrim})
        EXPECT_EQ(Prefs().GetInt(key), 1) << key;
    EXPECT_EQ(GamesRecorded(), 0);
}

TEST_F(WholeMatch, ATournamentGameIsRecorded) {
    Start(Mode::Tournament);
    Autoplay(*this);
    EXPECT_EQ(Scene::Name(), "GameResults");
    EXPECT_GE(TopScore(), 11);
    EXPECT_EQ(Stats::Match().numPoints, Stats::Match().p1Score);
    EXPECT_EQ(GamesRecorded(), 1);
}

TEST_F(WholeMatch, ALiveEventCostsAnEntryAndEndsAtTheOpponentsFirstBasket) {
    Prefs().SetInt(prefs::kEntriesRemaining, 3);
    Start(Mode::LiveEvent);
    // The entry is paid at the start, before anything has been played.
    EXPECT_EQ(Prefs().GetInt(prefs::kEntriesRemaining), 2);
    Autoplay(*this, 3000);
    EXPECT_EQ(Scene::Name(), "GameResults");
    // One basket ends the event, so the opponent's score is that of a single shot.
    EXPECT_THAT(Stats::Match().p2Score, AnyOf(2, 3));
    EXPECT_EQ(GamesRecorded(), 0);
}

TEST_F(WholeMatch, FriendlyGamesLeaveTheRecordAlone) {
    for (const auto& [mode, next] : {std::pair{Mode::Practice, "GameResults"}, {Mode::TwoPlayer, "MainUI"}}) {
        Start(mode);
        Autoplay(*this);
        EXPECT_EQ(Scene::Name(), next);
        EXPECT_GE(TopScore(), 11);
        // The sum is zero only if neither a win nor a loss was added, in this mode or the one
        // before.
        EXPECT_EQ(GamesRecorded(), 0);
    }
}

}  // namespace
}  // namespace dunkora
