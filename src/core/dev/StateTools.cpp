/*
 * Button handlers that overwrite stored progress for testing. Most write a neutral value straight
 * to a key instead of removing it, while DeleteAllPrefs empties the whole store. The leaderboard
 * version is also passed to PlayFabManager when there is one, after the local write.
 */
#include "core/dev/StateTools.h"

#include <algorithm>

#include "core/model/Currency.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/Stats.h"
#include "online/model/PlayFabManager.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"
#include "roster/model/CustomItems.h"
#include "roster/model/Supplies.h"

namespace dunkora {
namespace {

constexpr int kDevScreenTaps = 3;
constexpr int kEntriesPerSeason = 2;

void SendLbVersion(int version) {
    if (PlayFabManager::instance) PlayFabManager::instance->SetUserDataForKey(prefs::kLbVersion, version);
}

}  // namespace

void DevScreenButton::OnClick() {
    // The count is not reset here, so the third tap loads the scene and so would any further tap
    // on the same component.
    if (++numClicks >= kDevScreenTaps) Scene::Load(scene);
}

void ResetButton::DeleteAllPrefs(bool recreateSupplies) {
    Use<Preferences>().DeleteAll();
    if (buttonText) buttonText->SetText("RESET!");
    // Without recreateSupplies the store stays empty. With it, the starting amounts must be
    // written after the wipe in order to survive it.
    if (!recreateSupplies) return;
    Supplies::SetStartingAmounts();
    Currency::SetStartingAmounts();
}

void ResetButton::DeleteSupplies() {
    for (int kind = 0; kind < Supplies::kNumKinds; ++kind)
        PlayerPrefsHelper::SetInt(Supplies::GetItemKey(kind), 0, kLocalOnly);
}

void ResetButton::DeleteCustomItems() {
    CustomItems* catalogue = Scene::Find<CustomItems>("CustomItems");
    // A catalogue in the scene is preferred; the shared instance stands in, and both may be
    // absent.
    if (!catalogue) catalogue = CustomItems::instance.Get();
    // Every item the catalogue has, however many a kind holds.
    constexpr int kFewestPerKind = 100;
    for (int kind = 0; kind < CustomItems::kNumKinds; ++kind) {
        // Without a catalogue, item numbers 0 to 99 are cleared for each kind. A kind with 130
        // items has 0 to 129 cleared, one with 20 still 0 to 99.
        const int count = std::max<int>(kFewestPerKind, catalogue ? catalogue->GetItems(kind).size() : 0);
        for (int num = 0; num < count; ++num) PlayerPrefsHelper::SetInt(CustomItem::OwnedKey(kind, num), 0, kLocalOnly);
    }
    for (int kind = 0; kind < CustomItems::kNumKinds; ++kind)
        PlayerPrefsHelper::SetInt(CustomItem::ActiveKey(kind), 0, kLocalOnly);
    // Comes last, so that the rebuild finds the owned and active keys already at 0.
    if (catalogue) catalogue->InstantiateCustomItems();
}

void ResetButton::ResetLbVersion() {
    PlayerPrefsHelper::SetInt(prefs::kLbVersion, 0, kLocalOnly);
    SendLbVersion(0);
}

void ResetButton::IncrementLbVersion() {
    const int version = PlayerPrefsHelper::GetInt(prefs::kLbVersion) + 1;
    PlayerPrefsHelper::SetInt(prefs::kLbVersion, version, kLocalOnly);
    SendLbVersion(version);
}

void ResetButton::ResetLeaderboardEntriesRemaining() {
    PlayerPrefsHelper::SetInt(prefs::kEntriesRemaining, kEntriesPerSeason, kLocalOnly);
}

void ResetPlayerPref::OnClick() {
    Preferences& store = Use<Preferences>();
    store.SetInt(playerPref, 0);
    store.SetString(playerPref, "");
}

void PlayerPrefToggle::Start() {
    Show();
}

void PlayerPrefToggle::OnClick() {
    const int value = Use<Preferences>().GetInt(pref);
    // numOptions is the highest value, not the number of values: with 2 the key runs 0, 1, 2, 0. A
    // stored value above it also goes back to 0.
    Use<Preferences>().SetInt(pref, value < numOptions ? value + 1 : 0);
    Show();
}

void PlayerPrefToggle::Show() const {
    text->SetText(pref + " = " + std::to_string(Use<Preferences>().GetInt(pref)));
}

void DevButtonIncrementWins::OnClick() {
    Stats::SetNumWins(Stats::GetNumWins() + 1);
}

}  // namespace dunkora
