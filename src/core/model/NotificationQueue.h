#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace dunkora {

/// Something to tell the user once its time has come.
struct Notification {
    /// A tab's kind equals its `tabEnum` number.
    enum Kind : int { TAB_HOME, TAB_PLAYERS, TAB_STORE, TAB_DEALS, TAB_2_PLAYER, TAB_TOUR, UPGRADE_FINISHED };

    int time = 0;  ///< When it is due, on the session clock.
    int type = TAB_HOME;
    int num = 0;  ///< For an upgrade, the player's preference number.

    bool operator==(const Notification&) const = default;
};

/// What shows due notifications. The queue looks for it on the active object named "NotificationsPanel".
class NotificationDisplay : public Component {
public:
    static constexpr char kPlayerUpgradeAction[] = "PlayerUpgrade";

    virtual void ShowBoxNotification(const std::string& actionScene, int num) = 0;
    virtual void ShowTabNotification(int type, bool show) = 0;
};

/// Keeps notifications across launches and, while the main menu is shown, hands the due ones to its display.
/// An alert is shown once; a tab's badge comes back until the user has visited that tab.
class NotificationQueue : public Component {
public:
    static inline Ref<NotificationQueue> instance;

    /// The tab that the menu shows, or -1 under a full-screen page.
    int currentTabNum = -1;

    void Add(int completionTimeStamp, int type, int num);
    /// Removes every notification of that kind and subject.
    void RemoveNotification(int type, int num);
    /// Runs every few seconds and after a scene load; call it too when the tab changes.
    void CheckForNotifications();
    void RemovePersistedNotifications();

    const std::vector<Notification>& notifications() const { return notifications_; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    /// Returns whether the notification has now done its job.
    bool Show(const Notification& notification, NotificationDisplay& display) const;
    void GetPersistedNotifications();
    void PersistNotifications();

    std::vector<Notification> notifications_;
    std::string sceneName_;
};

}  // namespace dunkora
