/*
 * Logs the guest account in and merges what the login brings into the local preferences.
 * LoginAsGuest picks and saves an id, and LoginReqResult keeps the payload and passes it to
 * SetPlayersLocalData, which stores statistics, deals with a reinstall or a restore and stores
 * title data last. If an account looks older than the install, its data is only offered: writes
 * are held until the user either restores, which discards them, or declines, which sends them. The
 * kept payload lets a restore happen later without a new login.
 */
#include "online/model/PlayFabManager.h"

#include <utility>

#include "core/model/FlurryAnalytics.h"
#include "core/model/PrefKeys.h"
#include "core/model/SessionVars.h"
#include "core/model/Singleton.h"
#include "core/model/Stats.h"
#include "core/model/TwUtils.h"
#include "online/model/AccountKeys.h"
#include "online/model/PlayFabLeaderboard.h"
#include "online/model/RemoteValues.h"
#include "platform/Log.h"
#include "platform/scene/Scene.h"
#include "platform/services/Backend.h"
#include "platform/services/Identity.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/text/Case.h"
#include "roster/model/CustomItems.h"

namespace dunkora {
namespace {

// Applies to the device id when a login id is chosen and to the stored login id when a reinstall
// is judged.
constexpr std::size_t kMinLoginIdLength = 7;
/// Support sets this user-data entry to "TRUE" to have the next login restore the account.
constexpr char kRestoreRequestKey[] = "SET_USER_DATA_TO_WHATS_IN_PLAYFAB";

// Looks up without inserting; a missing key gives 0 for a number and an empty string for a text.
template <class Map>
typename Map::mapped_type ValueOrDefault(const Map& map, const std::string& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? typename Map::mapped_type() : entry->second;
}

// Upper or lower case does not matter, and an account without the entry counts as not asking.
bool AsksForRestore(const AccountSnapshot& account) {
    return ToUpper(ValueOrDefault(account.userData, kRestoreRequestKey)) == "TRUE";
}

/// An account with wins, on a device with none, was played on an earlier install.
bool IsReinstall(const std::string& accountWins) {
    // All three conditions are needed: an account with 12 wins on a device that has 3 of its own
    // is not a reinstall.
    return Use<Preferences>().GetString(prefs::kPlayFabLoginId).size() >= kMinLoginIdLength &&
           TwUtils::IsAnIntLargerThanZero(accountWins) && Stats::GetNumWins() == 0;
}

// The preference set here is what turns IsRestoreOnOffer on, and from then on the manager's writes
// are held.
void NoteReinstall(const AccountSnapshot& account) {
    auto& store = Use<Preferences>();
    store.SetInt(prefs::kUserReinstalledGame, 1);
    store.SetString(prefs::kExistingTeamName, account.displayName);
    FlurryAnalytics::LogEvent("USER_REINSTALLED_GAME",
                              {{"DisplayName", account.displayName},
                               {"NUM_WINS", Stats::GetNumWins()},
                               {"PLAYFAB_RESULT_ID", store.GetString(prefs::kPlayFabResultId)}});
}

// Being offline is expected and logged only for debugging; other failures are logged as warnings
// with their code.
void LoginReqError(const BackendError& error) {
    Log::Debug("Error logging in player with custom ID: {}", error.what());
    if (error.code == BackendError::kNoConnection) {
        Log::Debug("AN INTERNET CONNECTION IS REQUIRED TO PLAY.");
    } else {
        Log::Warn("ERROR LOGGING INTO SERVER AS GUEST:\n{} ({})", error.what(), error.code);
    }
}

}  // namespace

void PlayFabManager::Awake() {
    BecomeSingleton(*this);
}

bool PlayFabManager::IsClientLoggedIn() const {
    return Use<Backend>().IsLoggedIn();
}

// An id set aside for loading comes first, then the one used before, then the device id. A device
// id of six characters or fewer is passed over for a random one.
std::string PlayFabManager::GetPlayFabIdForLogin() const {
    for (const TextKey key : {prefs::kLoadPlayFabLoginId, prefs::kPlayFabLoginId}) {
        if (auto id = Use<Preferences>().GetString(key); !id.empty()) return id;
    }
    const auto& deviceId = Use<Identity>().deviceId;
    return deviceId.size() >= kMinLoginIdLength ? deviceId : MakeRandomId();
}

void PlayFabManager::LoginAsGuest(bool createAccount) {
    const auto loginId = GetPlayFabIdForLogin();
    // Saved before the request, so that a retry after a failed login uses the same id. Otherwise
    // each attempt with a random id would stand for a different account.
    Use<Preferences>().SetString(prefs::kPlayFabLoginId, loginId);
    const auto onAnswer = [self = Ref(*this)](const LoginResult& result) {
        if (self) self->LoginReqResult(result);
    };
    Use<Backend>().Login({Use<Settings>().Text(Settings::kBackendTitleId), loginId, createAccount}, onAnswer,
                         LoginReqError);
}

void PlayFabManager::LoginReqResult(const LoginResult& result) {
    auto& store = Use<Preferences>();
    // Stored first because the reinstall event and the search for the user's own leaderboard row
    // read it back.
    store.SetString(prefs::kPlayFabResultId, result.accountId);
    // Kept for SetPlayersLocalDataToLastResult, which applies it again once the user accepts a
    // restore.
    lastInfoResultPayload_ = result.payload;

    FlurryAnalytics::LogEvent(result.newlyCreated ? "PLAYFAB_CREATED_NEW_ACCOUNT" : "PLAYFAB_LOADED_ACCOUNT");
    // Runs before the name is sent, so that a reinstall noticed here already holds that write
    // back.
    SetPlayersLocalData(result.payload, false);

    // Not only for a new account: a team that was named while offline has no display name yet either.
    const auto teamName = store.GetString(prefs::kTeamName);
    if (result.payload.displayName.empty() && !teamName.empty()) UpdateDisplayName(teamName);

    GetTime();
    PlayFabLeaderboard::GetCurrentUserLeaderBoardRank();
}

void PlayFabManager::SetPlayersLocalData(const AccountSnapshot& payload, bool restore) {
    auto& store = Use<Preferences>();
    store.SetInt("GOLD_PRIZE", ValueOrDefault(payload.virtualCurrency, "GP"));
    for (const auto& [name, value] : payload.statistics) store.SetInt(name, value);

    const auto accountWins = ValueOrDefault(payload.userData, "NUM_WINS");
    // Judged before Restore copies the account's user data over the local values that the
    // comparison rests on.
    const bool reinstalled = IsReinstall(accountWins);
    if (reinstalled) TwUtils::SaveToPrefIntOrString(prefs::kNumWinsBeforeReinstall, accountWins);

    if (restore || AsksForRestore(payload)) {
        // A restore takes precedence over the reinstall note, since there is nothing left to offer
        // once the data is back.
        Restore(payload);
    } else if (reinstalled) {
        NoteReinstall(payload);
    }
    // Comes last, so that remote configuration wins over a statistic or a user-data entry with the
    // same key.
    StoreTitleData(payload.titleData);
}

void PlayFabManager::Restore(const AccountSnapshot& payload) {
    auto& store = Use<Preferences>();
    for (const auto& [key, text] : payload.userData) StoreRemoteValue(key, text);
    // Stored as a text even when it is all digits.
    const auto& teamName = payload.displayName.empty()
                               ? ValueOrDefault(payload.userData, std::string(prefs::kTeamName.Name()))
                               : payload.displayName;
    if (!teamName.empty()) store.SetString(prefs::kTeamName, teamName);
    store.SetInt(prefs::kUserReinstalledGame, 0);

    // Ends the offer before the write below, which would otherwise be a candidate for the queue.
    restoreAnswered_ = true;
    // The waiting writes carry values from before the restore; sending them would overwrite the
    // account with the fresh install's state.
    heldWrites_.clear();
    // Takes back the request, so that the next login does not restore again over newer progress.
    SetUserDataForKey(kRestoreRequestKey, "FALSE");

    if (CustomItems::instance) CustomItems::instance->InstantiateCustomItems();
    if (const auto session = SessionVars::instance) session->goToTutorial = session->goToScrimmage = false;
    Scene::Load("MainUI");
}

bool PlayFabManager::SetPlayersLocalDataToLastResult(bool restore) {
    if (!lastInfoResultPayload_) {
        Log::Debug("LAST DATA RETRIEVED IS NULL");
        return false;
    }
    SetPlayersLocalData(*lastInfoResultPayload_, restore);
    GetTime();
    // The account may belong to another league than the one this install drew.
    if (restore) PlayFabLeaderboard::GetCurrentUserLeaderBoardRank();
    return true;
}

bool PlayFabManager::IsRestoreOnOffer() const {
    // The answer is remembered only in this object, whereas the preference stays set after a
    // refusal, so the offer can return in the next launch.
    return !restoreAnswered_ && Use<Preferences>().GetInt(prefs::kUserReinstalledGame) != 0;
}

void PlayFabManager::DeclineRestore() {
    restoreAnswered_ = true;
    // The list is emptied before the loop and the writes go out in the order in which they were
    // queued, straight to the back-end without another check.
    for (const auto& send : std::exchange(heldWrites_, {})) send();
}

}  // namespace dunkora
