/*
 * Hangs a NEW badge on the buttons of five tabs and builds the dialog that reports a finished
 * upgrade. One `NotificationsPanel` component holds references to all of them, and both dialog
 * buttons and the message's text modifier call back into it.
 */
#include "core/menu/NotificationsPanel.h"
#include "scenes/figure/Heads.h"
#include "scenes/kit/Kit.h"
#include "scenes/main_menu/MainMenu.h"
#include "scenes/main_menu/MainMenuScene.h"

namespace dunkora {
namespace {

constexpr tabEnum kBadgedTabs[] = {tabEnum::Home, tabEnum::Players, tabEnum::Supplies, tabEnum::TwoPlayer,
                                   tabEnum::Tour};

void BuildAlert(Object& parent, NotificationsPanel& panel) {
    auto alert = kit::Dialog(parent, "AlertBox", Term{"UPGRADE FINISHED"}, {720, 440});
    panel.alertMessagePanel = alert;

    auto message = kit::Row(alert.body, kit::kMargin);
    Object& portrait = message.object().AddChild("Portrait").Sized({200, 200});
    kit::Sunburst(portrait, 280);
    panel.headVisual = BuildMenuHead(portrait);
    kit::Icon(portrait, "upgrade", 72).Anchored(Anchor::BottomRight);
    panel.alertMessage = kit::Paragraph(message, "", 380).Aligned(Anchor::Left);
    // The modifier keeps a reference to the panel, so the panel must outlive the label; here both
    // live under the same root object.
    panel.alertMessage->SetModifier([&panel](std::string& text) { panel.OnModifyAlertMessageLocalization(text); });

    auto row = kit::ButtonRow(alert);
    kit::Secondary(row, Term{"OK"}, Bind(panel, &NotificationsPanel::ContinueOnClick));
    kit::Primary(row, Term{"UPGRADE AGAIN"}, Bind(panel, &NotificationsPanel::ActionOnClick));
}

}  // namespace

void BuildNotifications(MainMenu& menu) {
    Object& root = kit::Group(menu.dialogs, "NotificationsPanel");
    auto& panel = root.Add<NotificationsPanel>();
    // Indexed by the tab's enum value; entries for tabs outside `kBadgedTabs` are not set here.
    for (const tabEnum tab : kBadgedTabs)
        panel.tabNotifications[static_cast<int>(tab)] = kit::Badge(menu.TabButtonOf(tab), Term{"NEW"});
    BuildAlert(root, panel);
}

}  // namespace dunkora
