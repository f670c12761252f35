#pragma once

#include <filesystem>

#include "platform/services/CallQueue.h"
#include "platform/services/Social.h"
#include "platform/storage/SharedDatabase.h"

namespace dunkora {

/// The social platform that comes with the game. It signs in as the profile, and keeps achievements in `social.db` in
/// the data folder, where they outlast the profile as they would on a phone.
class LocalSocial : public Social {
public:
    LocalSocial(const std::filesystem::path& dataFolder, std::string profile, Delivery delivery);

    void SignIn(std::function<void(bool succeeded)> onAnswer) override;
    void SignOut() override { user_.reset(); }
    const std::optional<User>& LocalUser() const override { return user_; }

    void Unlock(std::string achievementId) override;
    void Increment(std::string achievementId, int steps) override;
    void LoadProgress(std::function<void(const std::optional<Progress>&)> onAnswer) override;

    void BeginFrame() override { calls_.Deliver(); }

private:
    /// Runs `work` off the main thread; a failure is logged.
    void Post(
        std::function<void()> work, std::function<void()> then = [] {});

    const std::string profile_;
    std::optional<User> user_;
    SharedDatabase database_;
    CallQueue calls_;
};

}  // namespace dunkora
