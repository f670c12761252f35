/*
 * Reads and writes single preferences, and on request sends the same value on to the back-end as
 * text. The counter methods read the stored number, work out the new one and write it through
 * SetInt, so the back-end receives the resulting total and not the change.
 */
#include "core/model/PlayerPrefsHelper.h"

#include "core/model/Saturating.h"
#include "online/model/PlayFabManager.h"
#include "platform/storage/Preferences.h"

namespace dunkora {
namespace {

void Mirror(const std::string& key, const std::string& text) {
    // Without a manager instance the mirror is skipped; the local write has already been made.
    if (PlayFabManager::instance) PlayFabManager::instance->SetUserDataForKey(key, text);
}

}  // namespace

int PlayerPrefsHelper::GetInt(const std::string& key, int fallback) {
    return Use<Preferences>().GetInt(key, fallback);
}

std::string PlayerPrefsHelper::GetString(TextKey key) {
    return Use<Preferences>().GetString(key);
}

void PlayerPrefsHelper::SetInt(const std::string& key, int val, bool submitToPlayFab) {
    Use<Preferences>().SetInt(key, val);
    if (submitToPlayFab) Mirror(key, std::to_string(val));
}

void PlayerPrefsHelper::SetString(TextKey key, const std::string& val, bool submitToPlayFab) {
    Use<Preferences>().SetString(key, val);
    if (submitToPlayFab) Mirror(std::string(key.Name()), val);
}

int PlayerPrefsHelper::AddInt(const std::string& key, int amount, bool submitToPlayFab) {
    // An absent key counts as 0. Adding 100 to 2147483600 stores 2147483647 and does not wrap to a
    // negative number.
    const int total = SaturatingAdd(GetInt(key), amount);
    SetInt(key, total, submitToPlayFab);
    return total;
}

bool PlayerPrefsHelper::TakeInt(const std::string& key, int amount, bool submitToPlayFab) {
    const int held = GetInt(key);
    // Taking the whole balance is allowed: 500 from 500 leaves 0.
    if (held < amount) return false;
    SetInt(key, SaturatingSubtract(held, amount), submitToPlayFab);
    return true;
}

}  // namespace dunkora
