#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class Text;

/// Steps through the arena skins on screen or, with `changeActualTournament`, through the tournaments, reloading the
/// match in the new one. It deactivates itself unless the preference NEXT_ARENA_BUTTON_ENABLED is set.
class NextArenaButton final : public Component {
public:
    Ref<Text> text;
    bool changeActualTournament = false;

    /// Bound to a pair of buttons: previous with true, next with false.
    void OnClick(bool prev);
    void UpdateDisplay();
    /// One number for every such button of the launch.
    static int& Num();

private:
    void Start() override;
};

/// Shows one arena skin after a delay, or, with `UseRandomLoop`, a random one every `Delay` seconds while it is
/// enabled.
class TestSkin final : public Component {
public:
    int SkinToTest = 1;
    float Delay = 1;
    bool UseRandomLoop = false;
    int RandomMin = 1;
    /// Excluded.
    int RandomMax = 5;

private:
    void Start() override;
    void OnEnable() override;
    Routine Loop();
};

/// Buttons for the ad facade's operations, for trying the ad hooks by hand.
class TestAdsButton final : public Component {
public:
    void ShowSuite();
    void FetchInt();
    void ShowInt();
    void ReqVid();
    void PlayVid();
};

}  // namespace dunkora
