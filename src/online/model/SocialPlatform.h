#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace dunkora {

/// The game's side of the social platform: signing in and out, remembering how that went so that the user is not asked
/// at every launch, and passing on achievements. Reports made while signed out are dropped.
class SocialPlatform {
public:
    static SocialPlatform& Instance();

    /// Set by whoever builds the achievements view.
    std::function<void()> openAchievementsView;

    /// Does nothing while signed in or while a sign-in is pending.
    void LogIn();
    void LogOut();
    bool IsLoggedIn() const;
    bool IsLogInPending() const { return standby_; }
    /// Both are empty while signed out.
    std::string GetUserId() const;
    std::string GetUserDisplayName() const;

    void UnlockAchievement(std::string_view achievementId);
    void IncrementAchievement(std::string_view achievementId, int steps);
    /// Opens the view, or starts a sign-in when signed out.
    void ShowAchievements();

private:
    bool standby_ = false;
};

}  // namespace dunkora
