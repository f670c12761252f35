/*
 * Switches the menu by hiding one group of objects and showing a single member of the other. Both
 * switches write the choice into Navigation(), update the top bar and notify the queue. A tab also
 * brings the bottom bar back, at once or through a delayed routine, while a screen removes it.
 * Callers set the back action beforehand, because both switches read it.
 */
#include "core/menu/TabChanger.h"

#include "ads/model/AdMediation.h"
#include "core/dialog/ModalDialog.h"
#include "core/menu/TopNavBar.h"
#include "core/model/NotificationQueue.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

// Matches no index, so ShowOnly hides both backgrounds.
constexpr int kNoBackground = -1;
constexpr float kSecondsFromBarToObjects = 0.5f;

struct TabTraits {
    int background;
    void (*showPlacement)();
};

// Indexed by the value of tabEnum, so the rows must keep the order of that enum and of the tabs
// array.
constexpr std::array<TabTraits, TabChanger::kNumTabs> kTabs{{
    {0, AdMediation::ShowTjpHomeScreen},
    {0, AdMediation::ShowTjpPlayersScreen},
    {0, AdMediation::ShowTjpStoreScreen},
    {1, AdMediation::ShowTjpDealsScreen},
    {1, AdMediation::ShowTjpTwoPlayerScreen},
    {kNoBackground, nullptr},
}};

/// An index outside the list hides them all.
void ShowOnly(const auto& objects, int index) {
    // Empty slots are skipped, so an array may be filled only in part.
    for (int i = 0; i < std::ssize(objects); ++i)
        if (objects[i]) objects[i]->SetActive(i == index);
}

void CheckNotifications(int visibleTab) {
    NotificationQueue::instance->currentTabNum = visibleTab;
    NotificationQueue::instance->CheckForNotifications();
}

}  // namespace

void TabChanger::Start() {
    SetToTab(Navigation().currentTabNum);
}

void TabChanger::FixedUpdate() {
    const auto& navigation = Navigation();
    // From a tab other than Tour the back key leads to Tour; an open screen or a dialog that
    // claims the key prevents it.
    if (Input::KeyPressed(Key::Escape) && ModalDialog::BackKeyIsFor() &&
        navigation.currentScreenNum == screenEnum::NotSet && navigation.currentTabNum != tabEnum::Tour)
        SetToTab(tabEnum::Tour);
}

void TabChanger::SetToTab(tabEnum num) {
    const int index = static_cast<int>(num);
    // at() throws on an index outside the table, before any state has changed.
    const TabTraits& traits = kTabs.at(index);
    Navigation().currentTabNum = num;
    Navigation().currentScreenNum = screenEnum::NotSet;
    Time::SetScale(1);

    ShowOnly(screens, -1);
    topNavSettingsButton->SetActive(true);
    topNavBackButton->SetActive(Navigation().currentBackAction != backAction::None);
    topNavBar->HideTitle();
    HideHintArrows();
    CheckNotifications(index);

    ShowOnly(tabs, index);
    for (int i = 0; i < kNumTabs; ++i)
        tabButtonImages[i]->color = i == index ? tabButtonImageSelectedColor : tabButtonImageUnselectedColor;
    if (playButton) playButton->SetActive(num == tabEnum::Tour);
    ShowOnly(backgrounds, traits.background);
    if (traits.showPlacement) traits.showPlacement();
    ShowBottomBar();
}

void TabChanger::SetToScreen(screenEnum num) {
    Navigation().currentScreenNum = num;
    Navigation().bottomNavSlideInDelay = 0;
    // Cancels a pending hold, which would otherwise bring the bottom bar up over the screen. With
    // the delay zeroed too, the next tab shows the bar at once.
    holding_.Stop();
    Time::SetScale(1);

    ShowOnly(tabs, -1);
    bottomNavBarContent->SetActive(false);
    topNavSettingsButton->SetActive(false);
    topNavBackButton->SetActive(Navigation().currentBackAction != backAction::None);
    HideHintArrows();
    // No tab is visible behind a screen, so the queue gets -1.
    CheckNotifications(-1);

    ShowOnly(screens, static_cast<int>(num));
    ShowOnly(backgrounds, num == screenEnum::OpenBag ? 1 : 0);
}

void TabChanger::HideHintArrows() {
    ShowOnly(hintArrows, -1);
}

void TabChanger::ShowBottomBar() {
    // A tab change during a hold leaves the running routine to finish, so the wait does not start
    // over.
    if (holding_.IsRunning()) return;
    if (Navigation().bottomNavSlideInDelay > 0) {
        holding_ = StartRoutine(HoldBottomBarBack());
    } else {
        bottomNavBarContent->SetActive(true);
        // Releases objects still hidden by a hold that SetToScreen stopped halfway.
        if (objectsHeld_) SetObjectsHeld(false);
    }
}

// With a delay of 2 the bar appears after 2 seconds and the held objects after 2.5. The delay is
// cleared at the end, so later tab changes do not wait again.
Routine TabChanger::HoldBottomBarBack() {
    bottomNavBarContent->SetActive(false);
    SetObjectsHeld(true);
    co_await Seconds(Navigation().bottomNavSlideInDelay);
    bottomNavBarContent->SetActive(true);
    co_await Seconds(kSecondsFromBarToObjects);
    SetObjectsHeld(false);
    Navigation().bottomNavSlideInDelay = 0;
}

void TabChanger::SetObjectsHeld(bool held) {
    objectsHeld_ = held;
    for (const auto& object : objectsToHideWhenNoNav) object->SetActive(!held);
}

}  // namespace dunkora
