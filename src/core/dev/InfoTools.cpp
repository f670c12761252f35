/*
 * Developers' tools that show the install's state and move the device to another account. The
 * details label is built from the social platform, the session clocks and the stored preferences.
 * The login tool reads one preference key into its field on opening and writes the typed id under
 * a different key, so the id shown on reopening is not the one just entered.
 */
#include "core/dev/InfoTools.h"

#include <fmt/format.h>

#include "core/model/Currency.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/SessionVars.h"
#include "core/model/TwUtils.h"
#include "online/model/AccountKeys.h"
#include "online/model/SocialPlatform.h"
#include "platform/render/Screen.h"
#include "platform/scene/Object.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace dunkora {

void DebugCanvas::Awake() {
    object().KeepAcrossScenes();
}

void DebugCanvas::SetText(const std::string& text) {
    debugText->SetText(text);
}

void InstallDetails::Start() {
    const SocialPlatform& social = SocialPlatform::Instance();
    // Read before the first SetText, which prints it; the later rewrites in each frame reuse this
    // copy and do not ask the platform again.
    accountInfo = fmt::format("UserId='{}' UserDisplayName:'{}'", social.GetUserId(), social.GetUserDisplayName());
    SetText();
}

void InstallDetails::SetText() {
    // SessionVars::instance must be set before this component starts, since it is dereferenced
    // here in every frame.
    const SessionVars& session = *SessionVars::instance;
    const auto pref = [](const char* key) { return PlayerPrefsHelper::GetInt(key); };
    text->SetText(
        fmt::format("\nIsIosDeviceWithiPhoneXStyleScreen:{}"
                    "\nScreen.width/Screen.height:{}/{}"
                    "\nADS_OFF:{}\nRAN_REW_OFF:{}\nLB_VERSION:{}\nCURRENT_HOLIDAY:{}"
                    "\nCurrency.GetNumZindles():{}"
                    "\nsessionSeconds:{}\nsecondsSinceFirstAppLaunch:{}\ncurrentTimestamp:{}"
                    "\naccountInfo: {}",
                    TwUtils::IsIosDeviceWithiPhoneXStyleScreen() ? "True" : "False", static_cast<int>(Screen::Width()),
                    static_cast<int>(Screen::Height()), pref(prefs::kAdsOff), pref(prefs::kRanRewOff),
                    pref(prefs::kLbVersion), pref(prefs::kCurrentHoliday), Currency::GetNumZindles(),
                    session.sessionSeconds, session.secondsSinceFirstAppLaunch, session.currentTimestamp, accountInfo));
}

void SetPlayfabLoginId::OnEnable() {
    inputField->SetValue(PlayerPrefsHelper::GetString(prefs::kPlayFabLoginId));
}

void SetPlayfabLoginId::SetToInputText() {
    const std::string id = inputField->Value();
    Preferences& store = Use<Preferences>();
    // The wipe has to come before the write, or it would take the new id with it.
    store.DeleteAll();
    store.SetString(prefs::kLoadPlayFabLoginId, id);
    completedDialog->SetActive(true);
    object().SetActive(false);
}

}  // namespace dunkora
