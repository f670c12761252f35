#pragma once

#include "core/model/Navigation.h"
#include "platform/scene/Component.h"

namespace dunkora {

class TabChanger;

class TabButton final : public Component {
public:
    Ref<TabChanger> tabChanger;
    tabEnum tabType = tabEnum::Home;
    backAction backActionType = backAction::None;
    int subSection = 0;

    void OnClick();
};

class ScreenButton final : public Component {
public:
    Ref<TabChanger> tabChanger;
    screenEnum screenType = screenEnum::Stats;
    backAction backActionType = backAction::None;

    void OnClick();
};

/// Carries out the pending back action, on a press or when the back key is released.
class BackButton final : public Component {
public:
    Ref<TabChanger> tabChanger;

    void OnClick();

private:
    void FixedUpdate() override;
};

/// Gives way to the one-player and two-player buttons.
class DisplayModeButton final : public Component {
public:
    Ref<Object> onePlayerButton;
    Ref<Object> twoPlayerButton;

    void OnClick();
};

}  // namespace dunkora
