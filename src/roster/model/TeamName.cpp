/*
 * Stores the team name and passes it on as the online display name. SetTeamName has Validate trim
 * and measure the text, then logs, stores and sends that same accepted string. Upper case is
 * applied only when GetTeamName reads it.
 */
#include "roster/model/TeamName.h"

#include "core/model/FlurryAnalytics.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "online/model/PlayFabManager.h"
#include "platform/text/Case.h"
#include "platform/text/Strings.h"

namespace dunkora {

std::string TeamName::GetTeamName() {
    return ToUpper(PlayerPrefsHelper::GetString(prefs::kTeamName));
}

bool TeamName::HasTeamName() {
    return !PlayerPrefsHelper::GetString(prefs::kTeamName).empty();
}

bool TeamName::SetTeamName(std::string_view name) {
    const std::optional<std::string> accepted = Validate(name);
    if (!accepted) return false;

    FlurryAnalytics::LogScreenEvent("SET_TEAM_NAME", {{"name", *accepted}});
    PlayerPrefsHelper::SetString(prefs::kTeamName, *accepted, kMirrored);
    // Without a manager the name is still stored and the call still succeeds.
    if (PlayFabManager::instance) PlayFabManager::instance->UpdateDisplayName(*accepted);
    return true;
}

std::optional<std::string> TeamName::Validate(std::string_view name) {
    const std::string_view trimmed = Trim(name);
    // Measured after trimming, so two letters padded with spaces are refused.
    const int length = CountCharacters(trimmed);
    if (length < kMinLength || length > kMaxLength) return std::nullopt;
    return std::string(trimmed);
}

// Cuts whole decoded characters, so a multi-byte letter is not split. Unlike Validate, it lets
// short names through.
std::string TeamName::Shorten(std::string_view name) {
    return EncodeUtf8(DecodeUtf8(Trim(name)).substr(0, kMaxLength));
}

}  // namespace dunkora
