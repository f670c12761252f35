/*
 * Clicks the developers' tools and reads back what they changed in the stored preferences, the
 * current tournament or the scene. Components are created inside the function given to LoadScene
 * and kept through a pointer outside it, so a test that loads again has to use the pointer that
 * the new load has set.
 */
#include "career/model/Tournaments.h"
#include "core/dev/ArenaTools.h"
#include "core/dev/StateTools.h"
#include "platform/ui/Text.h"
#include "roster/model/CustomItems.h"
#include "support/ModelTest.h"

namespace dunkora {
namespace {

using DevTools = ModelTest;

TEST_F(DevTools, APreferenceToggleCyclesThroughItsOptions) {
    PlayerPrefToggle* toggle = nullptr;
    LoadScene("Dev", [&] {
        Object& object = Scene::Create("Toggle");
        toggle = &object.Add<PlayerPrefToggle>();
        toggle->text = object.Add<Text>();
        toggle->pref = "SOME_SWITCH";
        // This is the highest value, not the number of values: with 3 the toggle runs through 0,
        // 1, 2 and 3, and the fourth click wraps to 0.
        toggle->numOptions = 3;
    });
    std::vector<int> seen{Stored("SOME_SWITCH")};
    for (int click = 0; click < 4; ++click) {
        toggle->OnClick();
        seen.push_back(Stored("SOME_SWITCH"));
    }
    EXPECT_EQ(seen, (std::vector{0, 1, 2, 3, 0}));
    EXPECT_EQ(toggle->text->Shown(), "SOME_SWITCH = 0");
}

TEST_F(DevTools, SteppingTournamentsStaysInTheCatalogue) {
    // An empty GamePlay scene lets the buttons lead there without a match being built.
    Scene::Register("GamePlay", [] {});
    NextArenaButton* button = nullptr;
    const auto load = [&] {
        LoadScene("Dev", [&] {
            button = &Scene::Create("Stepper").Add<NextArenaButton>();
            button->changeActualTournament = true;
        });
    };
    Tournaments::SetCurrentTournamentNum(Tournaments::kNumTournaments - 1);
    load();
    // The argument tells whether to step back. A step on from the last tournament wraps to 0, and
    // a step back from 0 wraps to 99.
    button->OnClick(false);
    Frame();
    EXPECT_EQ(Tournaments::GetCurrentTournamentNum(), 0);
    load();
    button->OnClick(true);
    Frame();
    EXPECT_EQ(Tournaments::GetCurrentTournamentNum(), 99);
}

TEST_F(DevTools, ThePageShowsThatItsListGoesOnBelow) {
    Scene::Load("Dev");
    UntilScene("Dev");
    Wait(0.5);
    // A freshly opened page stands at the top of its list, so there is more below it and nothing
    // above.
    EXPECT_TRUE(Scene::Find("MoreBelow"));
    EXPECT_FALSE(Scene::Find("MoreAbove"));
}

TEST_F(DevTools, DeletingCustomItemsTakesBackEveryItemOfEveryKind) {
    std::size_t largestKind = 0;
    for (int kind = 0; kind < CustomItems::kNumKinds; ++kind) {
        const int count = static_cast<int>(CustomItems::instance->GetItems(kind).size());
        largestKind = std::max<std::size_t>(largestKind, count);
        // The first, middle and last items stand for the kind: of 120 items these would be 0, 60
        // and 119. A kind needs at least one item, or the last number would be -1.
        for (const int num : {0, count / 2, count - 1}) Store(CustomItem::OwnedKey(kind, num), 1);
    }
    // Some kind holds more than the hundred that a fixed count would reach.
    ASSERT_GT(largestKind, 100u);
    CustomItems::instance->InstantiateCustomItems();
    ResetButton reset;
    reset.DeleteCustomItems();
    // The check covers the whole catalogue by item number, beyond the three items marked as owned
    // in each kind.
    for (int kind = 0; kind < CustomItems::kNumKinds; ++kind) {
        for (const auto& item : CustomItems::instance->GetItems(kind))
            EXPECT_EQ(Stored(CustomItem::OwnedKey(kind, item.num)), 0) << kind << " " << item.num;
    }
}

}  // namespace
}  // namespace dunkora
