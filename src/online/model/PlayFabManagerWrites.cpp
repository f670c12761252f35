/*
 * Sends local state to the account on the back-end. The public setters build their data and pass
 * it to Write, which drops it when logged out, queues it while a restore is on offer and otherwise
 * sends it at once. Values are captured when the setter is called, so a queued write later sends
 * what was true at that moment. Success and failure end in a log line, and nothing is retried.
 */
#include "core/model/PrefKeys.h"
#include "online/model/AccountKeys.h"
#include "online/model/PlayFabManager.h"
#include "platform/Log.h"
#include "platform/services/Backend.h"
#include "platform/services/WordFilter.h"
#include "platform/storage/Preferences.h"

namespace dunkora {
namespace {

// Reads the preferences as numbers and turns them into texts, so it suits only keys that hold
// integers.
TextTable StoredNumbers(std::initializer_list<const char*> keys) {
    TextTable entries;
    for (const char* key : keys) entries[key] = std::to_string(Use<Preferences>().GetInt(key));
    return entries;
}

// The line is moved into the callback, which may run long after the caller's string is gone.
Backend::OnDone LogSuccess(std::string line) {
    return [line = std::move(line)] { Log::Debug("{}", line); };
}

Backend::OnError LogFailure(std::string line) {
    return [line = std::move(line)](const BackendError& error) { Log::Debug("{} {}", line, error.what()); };
}

}  // namespace

bool PlayFabManager::CheckLoggedIn(std::string_view operation) const {
    if (IsClientLoggedIn()) return true;
    Log::Debug("ERROR calling {}(): PlayFabClientAPI.IsClientLoggedIn() = false", operation);
    return false;
}

void PlayFabManager::Write(std::string_view operation, std::function<void()> send) {
    // The login is checked before the offer, so a write made while logged out is dropped and never
    // queued.
    if (!CheckLoggedIn(operation)) return;
    if (IsRestoreOnOffer()) {
        heldWrites_.push_back(std::move(send));
    } else {
        send();
    }
}

void PlayFabManager::SendUserData(std::string_view operation, TextTable entries) {
    // Copies the name into a string of its own, since the view may not outlive a wait in the
    // queue.
    Write(operation, [name = std::string(operation), entries = std::move(entries)] {
        Use<Backend>().UpdateUserData(entries, LogSuccess(fmt::format("Successfully executed {}()", name)),
                                      LogFailure(fmt::format("Error executing {}()", name)));
    });
}

void PlayFabManager::SetUserDataForKey(std::string_view key, std::string_view value) {
    // Logged only when logged in; otherwise Write reports the refusal and this line would suggest
    // a write that did not happen.
    if (IsClientLoggedIn()) Log::Debug("SetUserDataForKey('{}', '{}')", key, value);
    SendUserData("SetUserDataForKey", {{std::string(key), std::string(value)}});
}

void PlayFabManager::SetUserDataForKey(std::string_view key, int value) {
    SetUserDataForKey(key, std::to_string(value));
}

void PlayFabManager::SetUserDataCall1() {
    auto entries =
        StoredNumbers({"NUM_SESSIONS", "NUM_WINS", "NUM_LOSSES", "WIN_STREAK", "WIN_STREAK_BEST", prefs::kLeagueNum});
    // The ids are texts and are added apart from the numbers, which StoredNumbers reads as
    // integers.
    entries["playfabLoginId"] = Use<Preferences>().GetString(prefs::kPlayFabLoginId);
    entries["playfabResultId"] = Use<Preferences>().GetString(prefs::kPlayFabResultId);
    SendUserData("SetUserDataCall1", std::move(entries));
}

void PlayFabManager::SetUserDataCall2() {
    SendUserData("SetUserDataCall2",
                 StoredNumbers({"NUM_SHOTS", "NUM_MAKES", "NUM_3PTSHOTS", "NUM_3PTMAKES", "NUM_POINTS", "NUM_REBOUNDS",
                                "NUM_BLOCKS", "NUM_STEALS", "NUM_SECONDS"}));
}

void PlayFabManager::UpdateStat(std::string_view name, int value) {
    Write("UpdateStats", [stat = std::string(name), value] {
        Use<Backend>().UpdateStatistic(stat, value, LogSuccess(fmt::format("UPDATED STAT: {} = {}", stat, value)),
                                       LogFailure(fmt::format("Got error updating {} stat:", stat)));
    });
}

void PlayFabManager::UpdateDisplayName(std::string_view name) {
    // Masked when the write is created, so the queue, the request and both log lines hold only the
    // masked name.
    Write("UpdateDisplayName", [masked = PerLaunch<WordFilter>().Mask(name)] {
        Use<Backend>().UpdateDisplayName(masked, LogSuccess("Successfully updated display name to " + masked),
                                         LogFailure("Got updating display name to: " + masked));
    });
}

}  // namespace dunkora
