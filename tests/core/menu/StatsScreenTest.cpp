/*
 * Checks the text a career statistics screen writes into its labels. The test stores raw counters
 * first and only then builds the screen through the fixture, which gives it a fresh Text for each
 * label the tests read. Expected strings are the exact display text, so rounding, separators and
 * singular or plural endings all count.
 */
#include "core/menu/StatsScreen.h"
#include "platform/ui/Text.h"
#include "support/ModelTest.h"

namespace dunkora {
namespace {

class StatsScreenTest : public ModelTest {
protected:
    // The labels are created and wired inside the builder passed to Instantiate, so the screen
    // never runs with an empty Ref from this list. The returned reference belongs to the new scene
    // object and is valid only as long as that object lives.
    static const StatsScreen& Show() {
        const Object& page = Scene::Instantiate([](Object& object) {
            auto& s = object.Add<StatsScreen>();
            for (Ref<Text>* label :
                 {&s.gamesNum,  &s.winRate,    &s.wins,        &s.losses,           &s.avgPts,   &s.totPts,
                  &s.avgReb,    &s.totReb,     &s.avgBlk,      &s.totBlk,           &s.avgSho,   &s.totSho,
                  &s.avg3PtSho, &s.tot3PtSho,  &s.avgSte,      &s.totSte,           &s.avgSec,   &s.totSec,
                  &s.curStreak, &s.bestStreak, &s.numTrophies, &s.numChampionships, &s.playFabId}) {
                *label = object.AddChild().Add<Text>();
            }
        });
        return *page.Get<StatsScreen>();
    }
};

TEST_F(StatsScreenTest, WinRateReadsAsInALeagueTable) {
    // The rate has two significant decimals followed by a zero: 1 win in 3 games is 0.333 and
    // reads ".330", and 1 in 8 is 0.125 and reads ".120". The leading zero appears only when no
    // game has been played, so 0 of 0 differs from 0 of 3.
    const struct {
        int wins, losses;
        const char* rate;
    } cases[] = {{0, 0, "0.000"}, {1, 2, ".330"}, {1, 19, ".050"}, {1, 1, ".500"},
                 {1, 7, ".120"},  {0, 3, ".000"}, {3, 0, "1.000"}};
    for (const auto& [wins, losses, rate] : cases) {
        Store("NUM_WINS", wins);
        Store("NUM_LOSSES", losses);
        EXPECT_EQ(Show().winRate->Shown(), rate);
    }
}

TEST_F(StatsScreenTest, ShowsAveragesTotalsAndMoreThanADayOfPlay) {
    // Three wins and no losses make 3 games, so 3701 points average 1233.67, shown as "1,233.7".
    // Time is averaged over its own count instead: 90,061 / 700 is 128 whole seconds, or "2:08".
    // One tournament completed four times gives one trophy but four championships.
    const std::pair<const char*, int> career[] = {{"NUM_WINS", 3},
                                                  {"NUM_POINTS", 3701},
                                                  {"NUM_STEALS", 1},
                                                  {"NUM_SHOTS", 8},
                                                  {"NUM_MAKES", 5},
                                                  {"WIN_STREAK", 1},
                                                  {"WIN_STREAK_BEST", 2},
                                                  {"NUM_SECONDS", 90'061},
                                                  {"NUM_GAME_SECONDS_RECORDED", 700},
                                                  {"TOURNAMENT_COMPLETED_1", 4}};
    for (const auto& [key, value] : career) Store(key, value);
    const StatsScreen& screen = Show();

    const std::pair<Ref<Text>, const char*> labels[] = {
        {screen.avgPts, "1,233.7"},    {screen.totPts, "3701"},       {screen.avgSte, "0.3"},
        {screen.avgSho, "62%"},        {screen.totSho, "5/8"},        {screen.avg3PtSho, "0%"},
        {screen.tot3PtSho, "0/0"},     {screen.avgSec, "2:08"},       {screen.totSec, "25:01:01"},
        {screen.curStreak, "1 WIN"},   {screen.bestStreak, "2 WINS"}, {screen.numTrophies, "1"},
        {screen.numChampionships, "4"}};
    for (const auto& [label, text] : labels) EXPECT_EQ(label->Shown(), text);
}

}  // namespace
}  // namespace dunkora
