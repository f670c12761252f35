/*
 * Wraps the Social service for the game. Whether a user is signed in is asked of the service each
 * time, so the only state held here is the flag for a sign-in under way. The outcome of a sign-in
 * arrives in a callback, which clears that flag and records the result in the preferences.
 */
#include "online/model/SocialPlatform.h"

#include "online/model/AccountKeys.h"
#include "platform/services/Social.h"
#include "platform/storage/Preferences.h"

namespace dunkora {

SocialPlatform& SocialPlatform::Instance() {
    return PerLaunch<SocialPlatform>();
}

void SocialPlatform::LogIn() {
    if (IsLoggedIn() || standby_) return;
    // Raised before the call, so that a callback run from within SignIn still leaves it lowered.
    standby_ = true;
    Use<Social>().SignIn([this](bool succeeded) {
        standby_ = false;
        Use<Preferences>().SetInt(prefs::kLastSocialLoginFailed, succeeded ? 0 : 1);
        // A failed attempt leaves the user's earlier choice to stay signed out as it was.
        if (succeeded) Use<Preferences>().SetInt(prefs::kUserLoggedOutOfSocial, 0);
    });
}

void SocialPlatform::LogOut() {
    Use<Social>().SignOut();
}

bool SocialPlatform::IsLoggedIn() const {
    return Use<Social>().LocalUser().has_value();
}

std::string SocialPlatform::GetUserId() const {
    return Use<Social>().LocalUser().value_or(Social::User()).id;
}

std::string SocialPlatform::GetUserDisplayName() const {
    return Use<Social>().LocalUser().value_or(Social::User()).displayName;
}

void SocialPlatform::UnlockAchievement(std::string_view achievementId) {
    if (IsLoggedIn()) Use<Social>().Unlock(std::string(achievementId));
}

void SocialPlatform::IncrementAchievement(std::string_view achievementId, int steps) {
    if (IsLoggedIn()) Use<Social>().Increment(std::string(achievementId), steps);
}

void SocialPlatform::ShowAchievements() {
    // Signing in does not lead on to the view; once signed in, the user has to ask again.
    if (!IsLoggedIn()) {
        LogIn();
    } else if (openAchievementsView) {
        openAchievementsView();
    }
}

}  // namespace dunkora
