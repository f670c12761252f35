#include <set>

#include "core/hints/AnimIfNeverClicked.h"
#include "core/hints/CoachMsgBox.h"
#include "core/hints/GameHintMsg.h"
#include "core/model/PrefKeys.h"
#include "core/model/Stats.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

namespace dunkora {
namespace {

using Hints = GameTest;

TEST_F(Hints, TheTipsPageInARingAndEachHasAText) {
    LaunchInto();
    Object& root = Scene::Create("Tips");
    auto& tips = root.Add<GameHintMsg>();
    tips.isLoadScreen = true;
    tips.msg = root.Add<Text>();
    Frame();

    const std::string first = tips.msg->Shown();
    for (const bool goBack : {false, true}) {
        std::set<std::string> seen;
        for (int page = 0; page < 26; ++page) {
            tips.NextHint(goBack);
            seen.insert(tips.msg->Shown());
            Frame();
        }
        EXPECT_EQ(seen.size(), 26u);
        EXPECT_EQ(tips.msg->Shown(), first);
    }
}

TEST_F(Hints, TheCoachNamesTheTeamAndRevealsTheArrowOfHisMessage) {
    Prefs().SetString(prefs::kTeamName, "Night Owls");
    LaunchInto();
    Object& root = Scene::Create("Coach");
    auto& coach = root.Add<CoachMsgBox>();
    coach.headingText = root.AddChild().Add<Text>();
    coach.bodyText = root.AddChild().Add<Text>();
    for (int i = 0; i < 3; ++i) coach.hintArrows.emplace_back(Scene::Create("Arrow"));
    Frame();

    coach.NewTeam();
    EXPECT_THAT(coach.bodyText->Shown(), testing::HasSubstr("NIGHT OWLS"));

    const std::pair<void (CoachMsgBox::*)(), int> cases[] = {{&CoachMsgBox::SignPlayer, 0},
                                                             {&CoachMsgBox::WaitForTournament, 2},
                                                             {&CoachMsgBox::SelectPowerups, -1},
                                                             {&CoachMsgBox::UpgradePlayer, 1},
                                                             {&CoachMsgBox::SignFemalePlayer, -1}};
    for (const auto& [message, arrow] : cases) {
        root.SetActive(true);
        (coach.*message)();
        Frame();
        coach.CloseMsg(true);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(coach.hintArrows[i]->IsActive(), i == arrow) << arrow;
    }
}

TEST_F(Hints, AMarkerWaitsForItsWinsAndGoesForGoodWithThePress) {
    LaunchInto();
    Object& button = Scene::Create("Button");
    auto& marker = button.Add<AnimIfNeverClicked>();
    marker.playerPrefName = "PRESSED_IT";
    marker.minWins = 5;
    marker.exclamationIcon = button.AddChild();
    const auto isMarkedAt = [&](int wins) {
        Stats::SetNumWins(wins);
        button.SetActive(false);
        button.SetActive(true);
        Frame();
        return marker.exclamationIcon->IsActive();
    };

    EXPECT_FALSE(isMarkedAt(4));
    EXPECT_TRUE(isMarkedAt(5));
    marker.OnClick();
    EXPECT_FALSE(isMarkedAt(6));
}

}  // namespace
}  // namespace dunkora
