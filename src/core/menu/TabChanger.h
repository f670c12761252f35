#pragma once

#include <array>
#include <vector>

#include "core/model/Navigation.h"
#include "platform/render/Drawable.h"

namespace dunkora {

class TopNavBar;

/// Switches the main menu between its tabs and its full-screen pages, and keeps both bars in step. It opens on whatever
/// `Navigation()` holds.
class TabChanger final : public Component {
public:
    static constexpr int kNumTabs = 6;
    static constexpr int kNumScreens = 8;

    std::array<Ref<Object>, kNumTabs> tabs;
    std::array<Ref<Object>, kNumScreens> screens;
    std::array<Ref<Drawable>, kNumTabs> tabButtonImages;
    Color tabButtonImageSelectedColor;
    Color tabButtonImageUnselectedColor;
    Ref<TopNavBar> topNavBar;
    /// Optional; switched on with the Tour tab and off with any other.
    Ref<Object> playButton;
    std::array<Ref<Object>, 2> backgrounds;
    Ref<Object> topNavSettingsButton;
    Ref<Object> topNavBackButton;
    Ref<Object> bottomNavBarContent;
    /// Hidden by every switch.
    std::vector<Ref<Object>> hintArrows;
    /// Hidden while the bottom bar is held back.
    std::vector<Ref<Object>> objectsToHideWhenNoNav;

    void SetToTab(tabEnum num);
    void SetToScreen(screenEnum num);
    void HideHintArrows();

private:
    void Start() override;
    void FixedUpdate() override;
    void ShowBottomBar();
    Routine HoldBottomBarBack();
    void SetObjectsHeld(bool held);

    RoutineHandle holding_;
    bool objectsHeld_ = false;
};

}  // namespace dunkora
