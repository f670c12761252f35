/*
 * Drives the two social buttons through SocialPlatform. A press plays its sound at once and acts
 * after a short delay; the login button then follows the attempt in a routine and reports how it
 * ended.
 */
#include "online/social/SocialButtons.h"

#include "core/audio/GameSounds.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "online/model/AccountKeys.h"
#include "online/model/SocialPlatform.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

/// Lets the press be seen and heard before the platform takes over.
constexpr double kPressSeconds = 0.25;

}  // namespace

// Undoes what the last press left behind. The label names what a press would do, not the present
// state.
void SocialLoginButton::OnEnable() {
    button->SetActive(true);
    status->SetText("");
    label->SetTerm(Term{SocialPlatform::Instance().IsLoggedIn() ? "LOGOUT OF" : "LOG INTO"});
}

void SocialLoginButton::OnClick() {
    GameSounds::instance->Play_select();
    // Hidden before the routine starts, so a second press cannot start another one alongside it.
    button->SetActive(false);
    StartRoutine(Switch());
}

Routine SocialLoginButton::Switch() {
    co_await Seconds(kPressSeconds);
    auto& platform = SocialPlatform::Instance();
    // Read once, after the delay, and kept, because LogOut changes the answer.
    const bool signingOut = platform.IsLoggedIn();
    PlayerPrefsHelper::SetInt(prefs::kUserLoggedOutOfSocial, signingOut ? 1 : 0, kLocalOnly);
    if (signingOut) {
        platform.LogOut();
        status->SetTerm(Term{"SIGNED OUT"});
        co_return;
    }
    platform.LogIn();
    while (platform.IsLogInPending()) co_await NextFrame();
    status->SetTerm(Term{platform.IsLoggedIn() ? "SIGNED IN" : "SIGN-IN FAILED"});
}

void ShowAchievementsButton::Start() {
    if (PlayerPrefsHelper::GetInt(prefs::kSocialPlatformEnabled) == 0) object().SetActive(false);
}

void ShowAchievementsButton::OnClick() {
    GameSounds::instance->Play_select();
    Invoke(kPressSeconds, [] { SocialPlatform::Instance().ShowAchievements(); });
}

}  // namespace dunkora
