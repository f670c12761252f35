/*
 * Holds a list of timed notifications in memory and writes it to the preferences after each
 * change, so that it survives a restart. A repeating timer and a watch on the scene name both lead
 * to CheckForNotifications, which offers each due entry to the display through Show. Show's answer
 * decides the entry's fate: true removes it, false leaves it queued for the next check.
 */
#include "core/model/NotificationQueue.h"

#include <algorithm>
#include <span>

#include "core/model/Navigation.h"
#include "core/model/SessionVars.h"
#include "core/model/Singleton.h"
#include "platform/Log.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "roster/model/Supplies.h"

namespace dunkora {
namespace {

// Three parallel arrays, each led by a placeholder 0.
constexpr char PREF_TIME[] = "NOTIFY_QUEUE_TIME";
constexpr char PREF_TYPE[] = "NOTIFY_QUEUE_TYPE";
constexpr char PREF_NUM[] = "NOTIFY_QUEUE_NUM";

constexpr float kCheckEverySeconds = 5;
constexpr float kSceneStartSeconds = 0.01f;

// Rebuilds all three arrays from the list, so that index i means the same notification in each. An
// empty list still writes the leading 0s.
void Store(std::span<const Notification> notifications) {
    const auto storeColumn = [&](const char* key, int Notification::*field) {
        std::vector<int> column{0};
        for (const Notification& notification : notifications) column.push_back(notification.*field);
        Use<Preferences>().SetIntArray(key, column);
    };
    storeColumn(PREF_TIME, &Notification::time);
    storeColumn(PREF_TYPE, &Notification::type);
    storeColumn(PREF_NUM, &Notification::num);
}

}  // namespace

void NotificationQueue::Awake() {
    // Only the instance that becomes the singleton loads the stored list.
    if (BecomeSingleton(*this)) GetPersistedNotifications();
}

void NotificationQueue::Start() {
    InvokeRepeating(0, kCheckEverySeconds, [this] { CheckForNotifications(); });
}

void NotificationQueue::Update() {
    // Scene changes are noticed by comparing names once per update, so loading the same scene
    // again does not count as a change.
    if (Scene::Name() == sceneName_) return;
    sceneName_ = Scene::Name();
    Log::Debug("LEVEL WAS LOADED!");
    Invoke(kSceneStartSeconds, [this] { CheckForNotifications(); });
}

void NotificationQueue::Add(int completionTimeStamp, int type, int num) {
    Log::Debug("NotificationQueue.Add({}, {}, {})", completionTimeStamp, type, num);
    notifications_.push_back({completionTimeStamp, type, num});
    PersistNotifications();
}

void NotificationQueue::RemoveNotification(int type, int num) {
    // The due time is not compared, so entries that differ only in time go together.
    std::erase_if(notifications_, [=](const Notification& queued) { return queued.type == type && queued.num == num; });
    PersistNotifications();
}

void NotificationQueue::CheckForNotifications() {
    // Due entries are not lost in other scenes: they stay queued until a check runs in the main
    // menu.
    if (Scene::Name() != "MainUI" || !SessionVars::instance) return;

    if (auto* display = Scene::Find<NotificationDisplay>("NotificationsPanel")) {
        // An alert redraws screens that may queue notifications of their own, so walk a copy.
        for (const Notification& notification : std::vector(notifications_)) {
            if (SessionVars::Now() < notification.time) continue;
            // The erase compares all three fields, so exact duplicates leave together. It changes
            // the member list, not the copy being walked.
            if (Show(notification, *display)) std::erase(notifications_, notification);
        }
    }
    PersistNotifications();
}

bool NotificationQueue::Show(const Notification& notification, NotificationDisplay& display) const {
    switch (notification.type) {
        case Notification::UPGRADE_FINISHED:
            // The alert leads to another page, so it waits until the user is done with a bag.
            if (Navigation().currentScreenNum == screenEnum::OpenBag) return false;
            display.ShowBoxNotification(NotificationDisplay::kPlayerUpgradeAction, notification.num);
            return true;
        case Notification::TAB_HOME:
        case Notification::TAB_PLAYERS:
        case Notification::TAB_STORE:
        case Notification::TAB_2_PLAYER:
        case Notification::TAB_TOUR: {
            // An uncollected free drink sample keeps the store badge lit even while the user is on
            // that tab.
            const bool sampleWaits =
                notification.type == Notification::TAB_STORE && !Supplies::HasCollectedFreeSample(Supplies::DRINK);
            // With tab 1 open, a due TAB_PLAYERS entry (1) counts as seen, so its badge is turned
            // off and the entry removed. A TAB_TOUR entry (5) turns its badge on and stays.
            const bool seen = currentTabNum == notification.type && !sampleWaits;
            display.ShowTabNotification(notification.type, !seen);
            return seen;
        }
        default: return false;
    }
}

void NotificationQueue::GetPersistedNotifications() {
    const std::vector<int> times = Use<Preferences>().GetIntArray(PREF_TIME);
    const std::vector<int> types = Use<Preferences>().GetIntArray(PREF_TYPE);
    const std::vector<int> nums = Use<Preferences>().GetIntArray(PREF_NUM);
    Log::Debug("GET NOTIFICATION QUEUE (length: {} )", times.size());

    for (std::size_t i = 0; i < times.size(); ++i) {
        // Skips the leading placeholder, and with it any entry stored with a time of 0.
        if (times[i] == 0) continue;
        // The arrays are stored one by one and may differ in length. With two times, two types and
        // one num, entry 1 is reported and dropped, not read past the end.
        if (i < std::min(types.size(), nums.size())) {
            notifications_.push_back({times[i], types[i], nums[i]});
        } else {
            Log::Debug("Error loading notification: entry {} is incomplete", i);
        }
    }
}

void NotificationQueue::PersistNotifications() {
    Store(notifications_);
}

void NotificationQueue::RemovePersistedNotifications() {
    Store({});
}

}  // namespace dunkora
