/*
 * Puts due notifications on screen as an alert box or as tab badges. ShowBoxNotification remembers
 * the player of an upgrade alert in player_, and the text hook and the action button both work
 * from it afterwards. While notifications are ignored neither kind is shown.
 */
#include "core/menu/NotificationsPanel.h"

#include "core/audio/GameSounds.h"
#include "core/menu/UpgradeLink.h"
#include "core/model/Lookup.h"
#include "platform/scene/Scene.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"
#include "presentation/look/HeadVisual.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/model/Players.h"

namespace dunkora {

void NotificationsPanel::ShowBoxNotification(const std::string& actionScene, int num) {
    const bool isUpgrade = actionScene == kPlayerUpgradeAction;
    // An upgrade alert is also dropped while the upgrade screen is open; the panels below are then
    // not told either.
    if (ignoreNotifications || (isUpgrade && Navigation().currentScreenNum == screenEnum::Upgrade)) return;
    for (const char* name : {"TournamentPanel", "MapPanel"})
        if (Object* panel = Scene::Find(name)) panel->SendMessage("UpgradeWasCompleted");

    // Assigned for both kinds of alert, so that a player from an earlier one cannot linger, and
    // ahead of the term whose {PLAYER} mark is filled from it.
    player_ = isUpgrade ? std::optional(Players::GetPlayerByPlayerPrefNum(num)) : std::nullopt;
    alertMessage->SetTerm(Term{isUpgrade ? "YOUR {PLAYER} UPGRADE IS FINISHED" : "UNKOWN ALERT"});
    headVisual->object().SetActive(isUpgrade);
    if (player_) headVisual->SetVisual(*player_, CharacterSprites::Get(), 0);

    // Reopening plays the entrance again.
    alertMessagePanel->SetActive(false);
    alertMessagePanel->SetActive(true);
}

void NotificationsPanel::ShowTabNotification(int type, bool show) {
    const auto badge = AtOr(tabNotifications, type, nullptr);
    // Ignoring blocks hiding as well as showing; HideNotifications clears the badges regardless.
    if (badge && !ignoreNotifications) badge->SetActive(show);
}

void NotificationsPanel::HideNotifications() {
    for (const auto& badge : tabNotifications)
        if (badge) badge->SetActive(false);
}

void NotificationsPanel::ContinueOnClick() {
    GameSounds::instance->Play_select();
    alertMessagePanel->SetActive(false);
}

void NotificationsPanel::ActionOnClick() {
    alertMessagePanel->SetActive(false);
    // Without a player there is no page to open, so the press only closes the box with a sound.
    player_ ? GoToUpgradeScreenFor(*player_) : GameSounds::instance->Play_one_dribble();
}

void NotificationsPanel::OnModifyAlertMessageLocalization(std::string& text) const {
    if (player_) text = ReplaceAll(text, "{PLAYER}", player_->fullName);
}

}  // namespace dunkora
