/*
 * Keeps a character's ownership and custom name in the preferences. Ownership is made of two
 * flags, owned and sold, which buying and selling set and `IsOwned` combines.
 */
#include "roster/model/Player.h"

#include "core/model/FlurryAnalytics.h"
#include "core/model/PlayerPrefsHelper.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "roster/model/Players.h"

namespace dunkora {
namespace {

constexpr char PLAYER_SOLD_KEY[] = "PLAYER_SOLD_";

}  // namespace

bool Player::IsOwned() const {
    const bool acquired = goldPrice == kOwnedFromStart || PlayerPrefsHelper::GetInt(Key(PLAYER_OWNED_KEY)) == 1;
    // The sold flag overrides both ways of acquiring, so even a character owned from the start can
    // be sold.
    return acquired && PlayerPrefsHelper::GetInt(Key(PLAYER_SOLD_KEY)) == 0;
}

void Player::Buy() const {
    PlayerPrefsHelper::SetInt(Key(PLAYER_OWNED_KEY), 1, kMirrored);
    // Without this reset, a character bought back after a sale would still count as sold.
    PlayerPrefsHelper::SetInt(Key(PLAYER_SOLD_KEY), 0, kLocalOnly);
    if (isBackup) {
        Players::SetActiveBackupNum(isFemale, num);
    } else {
        Players::SetActiveStarterNum(isFemale, num);
    }
    FlurryAnalytics::LogPurchaseEvent("buy_player", {{"playernum", playerPrefNum}});
}

void Player::Sell() const {
    PlayerPrefsHelper::SetInt(Key(PLAYER_SOLD_KEY), 1, kLocalOnly);
    FlurryAnalytics::LogPurchaseEvent("sell_player", {{"playernum", playerPrefNum}});
}

void Player::SetName(const std::string& name) {
    PlayerPrefsHelper::SetString(TextKey(fullNameKey), name, kMirrored);
    // The name must be stored first, because this reads it back, and an empty one then becomes the
    // built-in name.
    ReloadName();
    RefreshScreens();
}

void Player::ReloadName() {
    const std::string customName = PlayerPrefsHelper::GetString(TextKey(fullNameKey));
    fullName = customName.empty() ? fullNameKey : customName;
}

void Player::RefreshScreens() {
    for (const char* name : {"Screen_Players", "Screen_Upgrade"}) {
        if (Object* screen = Scene::Find(name)) {
            // Switching off and on again makes an already active screen go through its activation
            // once more.
            screen->SetActive(false);
            screen->SetActive(true);
        }
    }
}

std::string Player::Key(const char* prefix) const {
    return prefix + std::to_string(playerPrefNum);
}

}  // namespace dunkora
