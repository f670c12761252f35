/*
 * Checks a queue of timed notifications that is kept in three parallel stored arrays and delivered
 * to whatever display the menu scene holds. Entries are either numbered alerts, shown once when
 * due, or tab badges, which stay on until a condition is met. The tests add entries, relaunch to
 * force a reload from storage, open the menu and then read what the display recorded.
 */
#include <map>

#include "core/model/NotificationQueue.h"
#include "core/model/SessionVars.h"
#include "support/ModelTest.h"

namespace dunkora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps alerts in the order they arrive, so a repeated alert would show up, but only the latest
// state of each badge. A tab that was never reported has no entry in the map, which differs from
// an entry of false.
struct RecordingDisplay : NotificationDisplay {
    void ShowBoxNotification(const std::string& /*actionScene*/, int num) override { alerts.push_back(num); }
    void ShowTabNotification(int type, bool show) override { badges[type] = show; }

    std::vector<int> alerts;
    std::map<int, bool> badges;
};

class NotificationQueueTest : public ModelTest {
protected:
    static NotificationQueue& queue() { return *NotificationQueue::instance; }

    RecordingDisplay& OpenMenu() {
        // The display exists only in this scene, and the short wait lets the queue deliver what is
        // already due. The returned reference is valid until another scene replaces the menu.
        LoadScene("MainUI", [] { Scene::Create("NotificationsPanel").Add<RecordingDisplay>(); });
        Wait(0.1);
        return *Scene::FindFirst<RecordingDisplay>();
    }

    static void VisitTab(int tab) {
        queue().currentTabNum = tab;
        queue().CheckForNotifications();
    }
};

TEST_F(NotificationQueueTest, AlertsAddedOutsideTheMenuSurviveQuittingAndShowOnceWhenDue) {
    queue().Add(kLaunchTime + 10, Notification::UPGRADE_FINISHED, 12);
    queue().Add(kLaunchTime + 10, Notification::UPGRADE_FINISHED, 2003);
    queue().Add(kLaunchTime + 63, Notification::UPGRADE_FINISHED, 1);
    // At 60 seconds the two entries for second 10 are due and the one for second 63 is not.
    // Waiting 11 seconds more passes it, and the exact list shows that the first two are not
    // repeated.
    Relaunch(kLaunchTime + 60);
    const auto& display = OpenMenu();
    EXPECT_THAT(display.alerts, ElementsAre(12, 2003));
    Wait(11);
    EXPECT_THAT(display.alerts, ElementsAre(12, 2003, 1));
    // An empty queue is still stored with one leading 0, a placeholder that loading skips.
    EXPECT_THAT(Prefs().GetIntArray("NOTIFY_QUEUE_TIME"), ElementsAre(0));
}

TEST_F(NotificationQueueTest, ABadgeStaysUntilItsTabIsVisitedAndTheStoresUntilTheSampleIsTaken) {
    for (const int tab : {Notification::TAB_TOUR, Notification::TAB_STORE, Notification::TAB_DEALS})
        queue().Add(100, tab, 0);
    const auto& badges = OpenMenu().badges;
    using Badges = std::map<int, bool>;
    // Comparing the whole map also shows that the deals entry raised no badge. It remains in the
    // queue to the end of the test.
    EXPECT_EQ(badges, (Badges{{Notification::TAB_STORE, true}, {Notification::TAB_TOUR, true}}));

    VisitTab(Notification::TAB_TOUR);
    VisitTab(Notification::TAB_STORE);
    EXPECT_EQ(badges, (Badges{{Notification::TAB_STORE, true}, {Notification::TAB_TOUR, false}}));

    Store("RECEIVED_SAMPLE_4", 1);
    VisitTab(Notification::TAB_STORE);
    EXPECT_FALSE(badges.at(Notification::TAB_STORE));
    EXPECT_THAT(queue().notifications(), ElementsAre(Notification{100, Notification::TAB_DEALS, 0}));
}

TEST_F(NotificationQueueTest, DamagedArraysLoseOnlyTheIncompleteEntriesAndRemovalTakesEveryMatch) {
    Prefs().SetIntArray("NOTIFY_QUEUE_TIME", {0, 900, 901, 902});
    Prefs().SetIntArray("NOTIFY_QUEUE_TYPE", {0, 6, 6, 6});
    // This array is one element short, so the entry for 902 has no number and is dropped, while
    // 900 and 901 are complete and survive.
    Prefs().SetIntArray("NOTIFY_QUEUE_NUM", {0, 12, 12});
    Relaunch();
    EXPECT_THAT(queue().notifications(), ElementsAre(Notification{900, 6, 12}, Notification{901, 6, 12}));
    // Matching uses type and number and ignores the time, so both entries go. The relaunch after
    // it shows that the removal was stored too.
    queue().RemoveNotification(6, 12);
    Relaunch();
    EXPECT_THAT(queue().notifications(), IsEmpty());
}

}  // namespace
}  // namespace dunkora
