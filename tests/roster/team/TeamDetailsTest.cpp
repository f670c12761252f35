#include "online/model/SocialPlatform.h"
#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "roster/team/TeamDetails.h"
#include "support/GameTest.h"

namespace dunkora {
namespace {

class TeamDetailsTest : public GameTest {
protected:
    /// The naming screen of a second launch, which has no name to propose.
    const TeamDetails& OpenNaming() {
        Prefs().SetInt("NUM_SESSIONS", 1);
        LaunchInto();
        Scene::Load("NameTeam");
        UntilScene("NameTeam");
        return *Scene::FindFirst<TeamDetails>();
    }
};

TEST_F(TeamDetailsTest, TheSocialNameIsProposedCutShortAndStoredAtOnce) {
    SwitchProfile("TheLongestTeamNameEver");
    LaunchInto();
    SocialPlatform::Instance().LogIn();
    ASSERT_TRUE(RunUntil([] { return SocialPlatform::Instance().IsLoggedIn(); }));
    Scene::Load("NameTeam");
    UntilScene("NameTeam");
    EXPECT_EQ(Scene::FindFirst<TeamDetails>()->inputField->Value(), "TheLongestTeamN");
    EXPECT_EQ(Prefs().GetString("TEAM_NAME"), "TheLongestTeamN");

    Type("no");
    Tap("ContinueButton");
    Wait(0.2);
    EXPECT_EQ(Scene::Name(), "NameTeam") << "a refused name must not pass for the proposal";
    EXPECT_EQ(Prefs().GetString("TEAM_NAME"), "TheLongestTeamN");
}

TEST_F(TeamDetailsTest, TheRefusalGivesWayToTheRuleOnceAGoodNameIsBeingTyped) {
    const TeamDetails& form = OpenNaming();
    Tap("ContinueButton");
    ASSERT_TRUE(form.refusedText->IsActive());

    // As it is typed, before Return: too short, long enough, and too short again, which is told only when it is tried.
    const std::pair<const char*, bool> keys[] = {{"ab", true}, {"c", false}, {"\b", false}};
    for (const auto& [typed, refused] : keys) {
        Input::Post(TextEvent{typed});
        Frame();
        EXPECT_EQ(form.refusedText->IsActive(), refused) << form.inputField->Value();
        EXPECT_NE(form.ruleText->IsActive(), refused) << form.inputField->Value();
    }
    PressKey(Key::Return);
    Frame();
    EXPECT_TRUE(form.refusedText->IsActive());
    EXPECT_EQ(Scene::Name(), "NameTeam");
}

TEST_F(TeamDetailsTest, TheFieldTakesNoMoreLettersThanANameMayHave) {
    const TeamDetails& form = OpenNaming();
    const auto typed = [&](const std::string& text) {
        Input::Post(TextEvent{text});
        Frame();
        return form.inputField->Value();
    };

    // Letter by letter, each of two bytes, up to the fifteenth letter; after it only a backspace makes room.
    for (const char* letter : {"З", "в", "ё", "з", "д", "ы", " ", "п", "а", "р", "к", "е", "т", "а", "м"})
        typed(letter);
    EXPECT_EQ(typed("и"), "Звёзды паркетам");
    EXPECT_EQ(typed("\bх"), "Звёзды паркетах");
    // Pasted whole, a long name is cut at its fifteenth letter.
    EXPECT_EQ(typed(std::string(15, '\b')), "");
    EXPECT_EQ(typed("Баскетбольная команда"), "Баскетбольная к");
    EXPECT_FALSE(form.refusedText->IsActive());

    // What fits is a name the game takes.
    PressKey(Key::Return);
    EXPECT_EQ(Prefs().GetString("TEAM_NAME"), "Баскетбольная к");
}

}  // namespace
}  // namespace dunkora
