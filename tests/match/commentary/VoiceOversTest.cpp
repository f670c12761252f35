/*
 * Checks a match commentator who answers events with randomly drawn voice lines or with silence.
 * Events are wrapped as functions so that they can be replayed many times, each time on a new
 * commentator, and the result is read from the mixer's history. On top of the draws, the tests
 * cover what happens when lines compete, cooldowns, and how long he lives after the match scene is
 * left. The statistical tests use bounds, not exact counts, so changing the odds means changing
 * the expected shares too.
 */
#include <set>

#include "match/commentary/VoiceOvers.h"
#include "scenes/shared/Sounds.h"
#include "support/SoundTest.h"

namespace dunkora {
namespace {

using Event = std::function<void(VoiceOvers&)>;

// Wraps a member function and its arguments as an Event. An event that returns a Routine does
// nothing by being called alone, so it is started on the commentator, while a plain one is just
// called. The argument types are taken from the member function only, so a literal such as 7
// converts to the parameter's type instead of causing a deduction conflict. Arguments are captured
// by copy because the Event outlives the call.
template <class Result, class... Args>
Event Call(Result (VoiceOvers::*event)(Args...), std::type_identity_t<Args>... args) {
    return [=](VoiceOvers& voice) {
        if constexpr (std::same_as<Result, Routine>)
            voice.StartRoutine((voice.*event)(args...));
        else
            (voice.*event)(args...);
    };
}

struct VoiceOversTest : SoundTest {
    VoiceOversTest() {
        Scene::Register("Menu", [] {});
        NewCommentator();
    }

    // Replaces the commentator, so that no cooldown, line in progress or called shot carries over.
    // The frame lets the new one start up, and the history is cleared afterwards so that it holds
    // only what the test triggers. The old one may already be gone, for example after a scene
    // change.
    void NewCommentator() {
        if (voice) voice->object().Destroy();
        voice = BuildCommentator();
        engine.Frame(0.1);
        mixer.ClearHistory();
    }

    /// How often each line, or "" for silence, answers `event` in `draws` tries.
    std::map<std::string, int> Tally(const Event& event, int draws) {
        std::map<std::string, int> heard;
        for (int draw = 0; draw < draws; ++draw) {
            NewCommentator();
            event(*voice);
            // Two frames give a line spoken from a routine time to start before the history is
            // read.
            engine.Frame(0.1);
            engine.Frame(0.1);
            ++heard[LastLine()];
        }
        return heard;
    }

    // Gives the bare name of the latest clip without its folder, or an empty string if nothing has
    // played since the history was last cleared.
    std::string LastLine() {
        return mixer.History().empty() ? "" : std::filesystem::path(mixer.History().back().clip).filename().string();
    }

    Ref<VoiceOvers> voice;
};

TEST_F(VoiceOversTest, EveryRecordedLineIsSaidBySomeEvent) {
    using V = VoiceOvers;
    std::vector<Event> events{Call(&V::Play_HereIsTheTipoff01),
                              Call(&V::Play_AThreeHereWinsTheGame01),
                              Call(&V::Play_CanWinWithABucketHere01),
                              Call(&V::PlayEndOfHalf),
                              Call(&V::PlayTied),
                              Call(&V::PlayOnePosGame),
                              Call(&V::PlayGamePoint),
                              Call(&V::PlayEndOfGame, true),
                              Call(&V::PlayEndOfGame, false),
                              Call(&V::PlayBothTeamsTired),
                              Call(&V::PlayBlocked, true),
                              Call(&V::PlayTipped, true),
                              Call(&V::PlayStolen, true, false),
                              Call(&V::PlayInterceptedShot, false, false),
                              Call(&V::PlayGetsRebound),
                              Call(&V::PlayPumpFakes),
                              Call(&V::PlayCrossesOver),
                              Call(&V::PlayShotThree, true, true),
                              Call(&V::PlayShotTwo, true, 7, false),
                              Call(&V::PlayShotTwo, true, 9, false),
                              Call(&V::PlayShotLayup, true, 1, false),
                              Call(&V::PlayShotLayup, true, 3, false),
                              Call(&V::PlayMadeDunk),
                              Call(&V::PlayMadeLayup),
                              Call(&V::PlayNotEvenClose)};
    // Rounds and scores have lines of their own for each number, so every value from 0 to 3 is
    // tried.
    for (const int number : {0, 1, 2, 3})
        events.insert(events.end(), {Call(&V::PlayCurrentRound, number), Call(&V::PlayStartOfSecHalf, number),
                                     Call(&V::PlayMadeThree, number), Call(&V::PlayMadeTwo, number, false)});

    std::set<std::string> said;
    for (const Event& event : events)
        for (const auto& [line, times] : Tally(event, 50)) said.insert(line);
    said.erase("");

    std::set<std::string> recorded;
    for (const auto& file : std::filesystem::directory_iterator(Assets::Path("audio/voice")))
        recorded.insert(file.path().stem());
    // Comparing the sets works both ways: a recording that no event uses fails, and so does a line
    // without a recording. A new voice file therefore needs an event here and a new total below.
    EXPECT_EQ(said, recorded);
    EXPECT_EQ(recorded.size(), 70U);
}

TEST_F(VoiceOversTest, EventsDrawTheirLinesAtTheRightOdds) {
    using V = VoiceOvers;
    const struct Case {
        const char* what;
        Event event;
        // An empty line stands for silence, so its share is how often he says nothing.
        const char* line;
        double share;
    } cases[] = {
        {"the computer's three", Call(&V::PlayShotThree, false, false), "", 0.5},
        {"the user's three", Call(&V::PlayShotThree, true, false), "", 0.2},
        {"a short two", Call(&V::PlayShotTwo, true, 4.1f, true), "", 1},
        {"a long two", Call(&V::PlayShotTwo, false, 8.5f, false), "SettlesForALongTwo02", 1},
        {"a long two to win", Call(&V::PlayShotTwo, true, 8.5f, true), "ForTheWin01", 0.2},
        {"the computer's mid-range two", Call(&V::PlayShotTwo, false, 6, false), "", 0.8},
        {"the computer's layup", Call(&V::PlayShotLayup, false, 3, false), "", 1},
        {"a dunk", Call(&V::PlayShotLayup, true, 3, true), "Layup01", 0},
        {"a woman's steal", Call(&V::PlayStolen, true, true), "HesGotIt01", 0},
        {"a woman's intercept", Call(&V::PlayInterceptedShot, true, true), "", 0.33},
        {"a round that does not exist", Call(&V::PlayCurrentRound, 4), "", 1},
    };
    constexpr int kDraws = 300;
    for (const auto& [what, event, line, share] : cases)
        EXPECT_NEAR(Tally(event, kDraws)[line] / double{kDraws}, share, share == 0 || share == 1 ? 0 : 0.08) << what;
}

TEST_F(VoiceOversTest, ALineIsDroppedWhileHeSpeaksUnlessItsEventWaitsOrCutsIn) {
    // He is now speaking. The block is dropped for good, while the one-possession line waits in
    // its routine, so only one clip has been played so far.
    voice->PlayCurrentRound(1);
    voice->PlayBlocked(true);
    voice->StartRoutine(voice->PlayOnePosGame());
    EXPECT_EQ(mixer.History().size(), 1U);

    // The waiting line is expected 0.2 seconds before the full length of the first clip has
    // passed, so it does not wait for the very end. The start of the second half then cuts in on
    // it at once.
    Wait(AudioClip::Load("voice/TheQuarterFinalsHaveBegun01").Length() - 0.2);
    EXPECT_EQ(LastLine(), "ItsAOnePosGame01");
    voice->PlayStartOfSecHalf(3);
    EXPECT_EQ(LastLine(), "FirstPlaceIsOnTheLine01");
}

TEST_F(VoiceOversTest, ACooldownStartsWithASpokenLineButTheTiesStartsAnyway) {
    // With the listener muted neither call is heard, but they differ afterwards. The tie has
    // started its cooldown and stays silent when the volume is back, while the other line has not
    // and can be spoken straight away in the loop below.
    mixer.SetListenerVolume(0);
    voice->PlayNotEvenClose();
    voice->StartRoutine(voice->PlayTied());
    mixer.SetListenerVolume(10);
    voice->StartRoutine(voice->PlayTied());
    EXPECT_TRUE(mixer.History().empty());

    // The tries come at about 0, 5.1 and 10.2 seconds. The second still falls within the cooldown
    // and the third does not, so the count goes 1, 1, 2.
    for (const int timesSaid : {1, 1, 2}) {
        voice->PlayNotEvenClose();
        EXPECT_EQ(mixer.TimesPlayed("voice/NotEvenClose02"), timesSaid);
        Wait(5.1);
    }
}

TEST_F(VoiceOversTest, AShotCalledForTheWinGetsItsOwnEndings) {
    int callsForTheWin = 0;
    for (int match = 0; match < 600; ++match) {
        NewCommentator();
        voice->StartRoutine(voice->PlayShotThree(true, true));
        Wait(1.5);
        // Only matches in which the shot was called for the win matter here; the others had a
        // different line or none.
        if (!LastLine().starts_with("ForTheWin")) continue;
        ++callsForTheWin;
        // Without this the call itself would be read as the ending whenever he stays silent, which
        // is an accepted answer.
        mixer.ClearHistory();
        voice->PlayEndOfGame(true);
        EXPECT_THAT(LastLine(), testing::AnyOf("ItsGood01", "ItsGood02", "ItsGoodForTheWin02", "DownItGoes01", ""));
    }
    // About a third of 600 shots should be called for the win. The margin of 45 is nearly four
    // standard deviations, so chance alone seldom fails it.
    EXPECT_NEAR(callsForTheWin, 200, 45);
}

TEST_F(VoiceOversTest, HeOutlivesTheMatchOnlyToSignOff) {
    voice->PlayEndOfGame(false);
    Scene::Load("Menu");
    // After signing off he survives the scene change for about 4 seconds: he is still there at 3.9
    // and gone at 4.1.
    Wait(3.9);
    EXPECT_TRUE(voice);
    Wait(0.2);
    EXPECT_FALSE(voice);

    NewCommentator();
    Scene::Load("Menu");
    Wait(0.1);
    EXPECT_FALSE(voice) << "the match was left without a result";

    NewCommentator();
    voice->PlayEndOfGame(false);
    // Longer than those 4 seconds, but with no scene change, so the result alone must not remove
    // him.
    Wait(5);
    EXPECT_TRUE(voice) << "the match scene may still call him";
}

}  // namespace
}  // namespace dunkora
