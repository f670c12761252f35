#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/menu/TabChanger.h"
#include "core/model/NotificationQueue.h"
#include "roster/model/Player.h"

namespace dunkora {

class HeadVisual;
class Text;

/// Shows the notifications that have come due: an alert for a finished upgrade, and "NEW" badges on the tabs.
class NotificationsPanel final : public NotificationDisplay {
public:
    bool ignoreNotifications = false;
    Ref<Object> alertMessagePanel;
    Ref<Text> alertMessage;
    Ref<HeadVisual> headVisual;
    /// By tab; a tab without a badge has an empty slot.
    std::array<Ref<Object>, TabChanger::kNumTabs> tabNotifications;

    void ShowBoxNotification(const std::string& actionScene, int num) override;
    void ShowTabNotification(int type, bool show) override;
    void HideNotifications();

    void ContinueOnClick();
    /// Opens the upgrade page on the alert's player.
    void ActionOnClick();
    void OnModifyAlertMessageLocalization(std::string& text) const;

private:
    void Awake() override { HideNotifications(); }

    /// Empty unless the last alert was about an upgrade.
    std::optional<Player> player_;
};

}  // namespace dunkora
