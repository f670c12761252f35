#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace dunkora {

/// Runs the start-up scene: counts the launch, sets up a new install, starts the login and, a second later, opens the
/// intro, the team naming or the main menu. It never waits for the network.
class LoadApp final : public Component {
public:
    static constexpr int BUILD_NUMBER = 2011201;

    /// Hidden at the first launch.
    Ref<Object> hintMsg;

    /// Signs in, unless that failed last time or the user has signed out.
    void LogIntoSocialPlatform() const;

private:
    void Awake() override;
    void Start() override;
    void CountLaunch();
    void SetUpNewInstall();
    void OpenFirstScene();

    bool socialPlatformEnabled_ = false;
};

}  // namespace dunkora
