#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/scene/Services.h"

namespace dunkora {

/// A social platform: it signs the user in and keeps their achievements. Answers come in a later frame.
class Social : public Service {
public:
    struct User {
        std::string id;
        std::string displayName;
    };

    /// Steps made, by achievement id; an unlocked one-off achievement has made one.
    using Progress = std::map<std::string, int, std::less<>>;

    virtual void SignIn(std::function<void(bool succeeded)> onAnswer) = 0;
    virtual void SignOut() = 0;
    /// Empty while signed out.
    virtual const std::optional<User>& LocalUser() const = 0;

    // These three are for a signed-in user.
    virtual void Unlock(std::string achievementId) = 0;
    virtual void Increment(std::string achievementId, int steps) = 0;
    /// Answers with nothing if the progress could not be read.
    virtual void LoadProgress(std::function<void(const std::optional<Progress>&)> onAnswer) = 0;
};

}  // namespace dunkora
