#include "online/model/SocialPlatform.h"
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

}  // namespace
}  // namespace dunkora
