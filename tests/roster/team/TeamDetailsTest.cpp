#include "online/model/SocialPlatform.h"
#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "roster/team/TeamDetails.h"
#include "support/GameTest.h"

namespace dunkora {
namespace {

using TeamDetailsTest = GameTest;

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
    Prefs().SetInt("NUM_SESSIONS", 1);
    LaunchInto();
    Scene::Load("NameTeam");
    UntilScene("NameTeam");
    const TeamDetails& form = *Scene::FindFirst<TeamDetails>();
    Tap("ContinueButton");
    ASSERT_TRUE(form.refusedText->IsActive());

    // As it is typed, before Return: too short, long enough, and too long, which is told only when it is tried.
    const std::pair<const char*, bool> keys[] = {{"ab", true}, {"c", false}, {"defghijklmnop", false}};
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

}  // namespace
}  // namespace dunkora
