#include "career/model/Tournament.h"
#include "core/model/Stats.h"
#include "platform/render/Camera.h"
#include "platform/services/GifRecorder.h"
#include "platform/text/Localization.h"
#include "platform/ui/Text.h"
#include "support/MatchTest.h"

namespace dunkora {
namespace {

class MatchTools : public MatchTest {
protected:
    void TapWin(int taps) {
        for (int tap = 0; tap < taps; ++tap) Tap("AutomaticWinButton");
    }
};

TEST_F(MatchTools, TheAutomaticWinNeedsItsSwitchAndGoesAwayWithout) {
    Prefs().SetInt("AUTO_WIN_ENABLED", 0);
    Start(Mode::Tournament);
    // Within its first seconds anybody can see it, but five taps do nothing.
    TapWin(5);
    Wait(0.5);
    EXPECT_FALSE(game->IsDecided());
    Wait(4);
    EXPECT_EQ(Scene::Find("AutomaticWinButton"), nullptr);
}

TEST_F(MatchTools, TheFifthTapWinsWithBelievableFigures) {
    Prefs().SetInt("AUTO_WIN_ENABLED", 1);
    Start(Mode::Tournament);
    TapWin(4);
    Wait(0.5);
    EXPECT_FALSE(game->IsDecided());
    TapWin(1);
    EXPECT_TRUE(game->IsDecided());
    const MatchStats stats = Stats::Match();
    EXPECT_THAT(stats.p1Score, testing::AllOf(testing::Ge(11), testing::Le(13)));
    EXPECT_THAT(stats.p2Score, testing::AllOf(testing::Ge(0), testing::Le(10)));
    EXPECT_EQ(stats.num3PtMakes, 0);
    EXPECT_EQ(game->score->player1Score, stats.p1Score);
    UntilScene("GameResults", 10);
    EXPECT_EQ(Stats::GetNumWins(), 1);
}

TEST_F(MatchTools, InTheTutorialItWinsForAnybodyAndMarksTheScrimmageDone) {
    Prefs().SetInt("AUTO_WIN_ENABLED", 0);
    Start(Mode::Tutorial);
    Wait(5);
    TapWin(5);
    EXPECT_TRUE(game->IsDecided());
    EXPECT_EQ(Prefs().GetInt(prefs::kStartedScrim), 1);
    EXPECT_EQ(Prefs().GetInt(prefs::kCompletedScrim), 1);
}

TEST_F(MatchTools, TheLastPlaysAreRecordedUnlessReplaysAreOff) {
    for (const int off : {0, 1}) {
        SCOPED_TRACE(off);
        Prefs().SetInt(prefs::kDisableReplays, off);
        StartQuiet(Mode::Tournament);
        Score(kUser, 3);
        // Far from the end, nothing records.
        ASSERT_TRUE(game->gifRecorder);
        EXPECT_FALSE(game->gifRecorder->IsLive());
        Tap("ResumeButton");
        Score(kUser, 2);
        UntilLive();
        Wait(1);
        if (off) {
            EXPECT_FALSE(game->gifRecorder);
            continue;
        }
        Ref<GifRecorder> recorder = game->gifRecorder;
        ASSERT_TRUE(recorder);
        EXPECT_EQ(recorder->GetState(), GifRecorder::State::Recording);
        EXPECT_GT(recorder->FrameCount(), 10);
        const Tournament& tournament = game->GetTournament();
        EXPECT_EQ(game->tournamentName->Shown(),
                  tournament.name + " " + Localization::Translate(Term{tournament.GetCurrentRoundName()}));
        // The winning basket stops it; the frames go on to the results screen.
        Score(kUser);
        UntilScene("GameResults", 10);
        ASSERT_TRUE(recorder);
        EXPECT_EQ(recorder->GetState(), GifRecorder::State::Paused);
        EXPECT_EQ(recorder->FrameCount(), recorder->Capacity());
    }
}

/// The record camera sees more or less height with the screen's shape; the caption along the replay's foot stays whole.
TEST_F(MatchTools, TheReplaysCaptionStaysWithinTheRecordedPictureOnAnyScreen) {
    StartQuiet(Mode::Tournament);
    ScoreTen();
    UntilLive();
    const Camera& camera = *Scene::Find("RecordCamera")->Get<Camera>();
    Object* caption = nullptr;
    for (const Ref<Object>& object : game->replayObjects)
        if (object->name == "ReplayCaption") caption = object.Get();
    ASSERT_NE(caption, nullptr);
    const Object& band = *caption->FindChild("Band");

    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}, {1920, 1080}}) {
        SCOPED_TRACE(width);
        Open().engine().Resize(width, height);
        Frame();
        const Placement place = band.Place();
        const Bounds seen = place.transform(place.rect);
        const float middle = camera.object().Position().y;
        EXPECT_GE(seen.min.y, middle - camera.orthographicSize);
        // On the foot, rather than over the court.
        EXPECT_LT(seen.min.y, middle - camera.orthographicSize + 0.5f);
    }
}

/// The replay shows this scoreboard in frames 480 pixels wide, where a name split in two is hard to read.
TEST_F(MatchTools, ALongTeamNameShrinksOntoOneLineOfTheScoreboard) {
    Start(Mode::Tournament);
    Prefs().SetString(prefs::kTeamName, "THE ALLEY-OOPS");
    Scene::Load("GamePlay");
    Wait(0.5);
    const Text& name = *Scene::FindFirst<GameScore>()->score1Name;
    ASSERT_EQ(name.Shown(), "THE ALLEY-OOPS");
    EXPECT_FLOAT_EQ(name.Extent().y, name.DrawnSize());
    EXPECT_LE(name.Extent().x, name.object().Size().x);
}

TEST_F(MatchTools, ARecordingNobodyTakesOnIsDropped) {
    Prefs().SetInt("AUTO_WIN_ENABLED", 1);
    const auto recordLastPlays = [this] {
        StartQuiet(Mode::Tournament);
        ScoreTen();
        UntilLive();
        Wait(1);
        return game->gifRecorder;
    };
    // A match left before its end drops its recording.
    Ref<GifRecorder> left = recordLastPlays();
    ASSERT_TRUE(left);
    Scene::Load("GamePlay");
    Wait(0.5);
    EXPECT_FALSE(left);

    // One that ended keeps it for the results; a new match that records replaces it, should the results never come.
    Ref<GifRecorder> ended = recordLastPlays();
    ASSERT_TRUE(ended);
    TapWin(5);
    Wait(0.5);
    Ref<GifRecorder> next = recordLastPlays();
    EXPECT_FALSE(ended);
    EXPECT_TRUE(next);
    EXPECT_EQ(Scene::FindAll<GifRecorder>().size(), 1u);
}

}  // namespace
}  // namespace dunkora
