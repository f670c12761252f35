#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class HeadVisual;
class Text;

/// Beside a bracket, the player who would start the match or wait on the bench, in brief.
class LineupCard final : public Component {
public:
    bool isBackup = false;
    /// One of the two is shown: the second until a starter is signed.
    Ref<Object> filled, vacant;
    Ref<HeadVisual> head;
    Ref<Text> fullName, ability;

    void ShowCorrectPlayer(bool female);
    void GoToUpgradeScreen();

private:
    int ActiveNum() const;

    bool female_ = false;
};

}  // namespace dunkora
