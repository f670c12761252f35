#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class Text;

/// After a reinstall, offers to load the account that the device had before. It lives for the whole launch and opens
/// its panel over the first menu scene, or over a later one when the login's answer is slow; never during a match.
class LoadExistingAccount final : public Component {
public:
    Ref<Object> panel;
    Ref<Text> existingTeamName;
    Ref<Text> numWins;
    Ref<Text> supportId;
    Ref<Text> playFabLoginId;
    Ref<Text> deviceId;
    /// Shown when loading was tried without a connection.
    Ref<Object> failureNote;

    void LoadExisting();
    /// Until the next launch, when the offer is made again.
    void CreateNew();

private:
    void Update() override;
    void Fill();
};

}  // namespace dunkora
