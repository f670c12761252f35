/*
 * Writes texts from the back-end into the preferences, choosing text or number by key and by what
 * is already stored. Title data goes through the same checks entry by entry, and a packed list in
 * it is split first.
 */
#include "online/model/RemoteValues.h"

#include <algorithm>
#include <string_view>

#include "core/model/PrefKeys.h"
#include "core/model/TwUtils.h"
#include "online/model/AccountKeys.h"
#include "platform/Log.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Strings.h"
#include "presentation/model/ArenaChooser.h"
#include "roster/model/Players.h"

namespace dunkora {
namespace {

/// A name of digits is still a name, so the keys that the game reads as texts are never given numbers.
bool HoldsText(std::string_view key) {
    return TextKey::IsDeclared(key) || Players::IsNameKey(key);
}

// A missing or text value can always be replaced, a number only by a number: over a stored 500,
// "750" is accepted and "75O" with a letter is not.
bool CanReplace(const PreferenceValue* held, const std::string& text) {
    return !held || std::holds_alternative<std::string>(*held) ||
           (std::holds_alternative<int>(*held) && ParseInt(text));
}

void SaveVarListIntoPlayerPrefs(const std::string& varList) {
    for (const auto& item : Split(varList, ';')) {
        const auto equals = item.find('=');
        // Needs a key before the first equals sign; later ones belong to the value, so "A=b=c"
        // stores "b=c" under "A". An empty item, as after a closing semicolon, is skipped
        // silently.
        if (equals != 0 && equals != std::string::npos) {
            Log::Debug("VAR_LIST item \"{}\": {} = \"{}\"", item, item.substr(0, equals), item.substr(equals + 1));
            StoreRemoteValue(item.substr(0, equals), item.substr(equals + 1));
        } else if (!item.empty()) {
            Log::Warn("Skipping \"{:.40}\" in VAR_LIST: it is not KEY=value", item);
        }
    }
}

}  // namespace

void StoreRemoteValue(const std::string& key, const std::string& text) {
    // Tested first, so that a team called "76" is not stored as a number.
    if (HoldsText(key)) {
        Use<Preferences>().SetString(TextKey(key), text);
    } else if (CanReplace(Use<Preferences>().Find(key), text)) {
        TwUtils::SaveToPrefIntOrString(key, text);
    } else {
        Log::Warn("Keeping {:.60}: the back-end's value \"{:.40}\" does not fit it", key, text);
    }
}

void StoreTitleData(const TextTable& titleData) {
    for (const auto& [key, text] : titleData) {
        if (key == "VAR_LIST") {
            SaveVarListIntoPlayerPrefs(text);
        } else {
            StoreRemoteValue(key, text);
        }
    }
}

}  // namespace dunkora
