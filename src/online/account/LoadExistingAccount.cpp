/*
 * Shows or hides the restore offer by comparing, each frame, whether it is due with whether the
 * panel is open. The texts are read from the preferences once per opening. Neither button closes
 * the panel: they act on `PlayFabManager`, and `Update` hides it once the offer is withdrawn.
 */
#include "online/account/LoadExistingAccount.h"

#include <algorithm>
#include <array>

#include "core/audio/GameSounds.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "online/model/AccountKeys.h"
#include "online/model/PlayFabManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/services/Identity.h"
#include "platform/text/Case.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

// The panel may open over these scenes; entering another one closes it, and coming back fills it
// afresh.
constexpr std::array<std::string_view, 3> kHostScenes = {"FirstLaunchIntro", "NameTeam", "MainUI"};

}  // namespace

void LoadExistingAccount::Update() {
    const bool isDue =
        PlayFabManager::instance->IsRestoreOnOffer() && std::ranges::count(kHostScenes, Scene::Name()) > 0;
    // Without this return, `Fill` would run each frame and hide the failure note again at once.
    if (isDue == panel->IsActiveSelf()) return;
    if (isDue) Fill();
    panel->SetActive(isDue);
}

void LoadExistingAccount::Fill() {
    if (const auto name = PlayerPrefsHelper::GetString(prefs::kExistingTeamName); name.empty()) {
        existingTeamName->SetTerm(Term{"UNNAMED TEAM"});
    } else {
        existingTeamName->SetText(ToUpper(name));
    }
    numWins->SetText(FormatThousands(PlayerPrefsHelper::GetInt(prefs::kNumWinsBeforeReinstall)));
    supportId->SetText(PlayerPrefsHelper::GetString(prefs::kPlayFabResultId));
    playFabLoginId->SetText(PlayerPrefsHelper::GetString(prefs::kPlayFabLoginId));
    deviceId->SetText(Use<Identity>().deviceId);
    // A failure from an earlier opening must not show on the next one.
    failureNote->SetActive(false);
}

void LoadExistingAccount::LoadExisting() {
    GameSounds::instance->Play_select();
    if (PlayFabManager::instance->SetPlayersLocalDataToLastResult(true)) return;
    failureNote->SetActive(true);
    // So that pressing the button again can succeed once the connection is back.
    PlayFabManager::instance->LoginAsGuest();
}

void LoadExistingAccount::CreateNew() {
    GameSounds::instance->Play_select();
    PlayFabManager::instance->DeclineRestore();
}

}  // namespace dunkora
