#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class Text;

/// Signs in to or out of the social platform. Once pressed, the button gives way to a line saying how things stand,
/// until its screen is opened again.
class SocialLoginButton final : public Component {
public:
    Ref<Object> button;
    Ref<Text> label;
    Ref<Text> status;

    void OnClick();

private:
    void OnEnable() override;
    Routine Switch();
};

/// Opens the list of achievements, or signs in first. Hidden while the social features are switched off.
class ShowAchievementsButton final : public Component {
public:
    void OnClick();

private:
    void Start() override;
};

}  // namespace dunkora
