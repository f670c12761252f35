/*
 * Turns button presses into moves between tabs, screens and scenes. The buttons share the state in
 * Navigation(): a tab or screen button leaves a back action there, and the back button later takes
 * it out and carries it out.
 */
#include "core/menu/NavigationButtons.h"

#include <utility>

#include "core/audio/GameSounds.h"
#include "core/dialog/ModalDialog.h"
#include "core/menu/TabChanger.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "roster/players/PlayersCategories.h"

namespace dunkora {
namespace {

constexpr float kRevealSeconds = 0.25f;

}  // namespace

void TabButton::OnClick() {
    GameSounds::instance->Play_one_dribble();
    // Must be set before the switch, since SetToTab reads it to decide whether the back button
    // shows.
    Navigation().currentBackAction = backActionType;
    Navigation().subSection = subSection;
    tabChanger->SetToTab(tabType);
}

void ScreenButton::OnClick() {
    GameSounds::instance->Play_one_dribble();
    Navigation().currentBackAction = backActionType;
    tabChanger->SetToScreen(screenType);
}

void BackButton::OnClick() {
    GameSounds::instance->Play_one_dribble();
    // Taking the action out first means the tab switch below finds None and hides the back button.
    switch (std::exchange(Navigation().currentBackAction, backAction::None)) {
        case backAction::Settings:
            // Leaves a second step: the next press goes from the settings to the current tab.
            Navigation().currentBackAction = backAction::CurrentTab;
            tabChanger->SetToScreen(screenEnum::Settings);
            break;
        case backAction::StartingPlayers:
            tabChanger->SetToTab(tabEnum::Players);
            if (auto* categories = Scene::Find<PlayersCategories>("PlayerCategories")) categories->ShowStarters(false);
            break;
        case backAction::Matchup: Scene::Load("Matchup"); break;
        case backAction::None:
        case backAction::CurrentTab: tabChanger->SetToTab(Navigation().currentTabNum); break;
    }
}

void BackButton::FixedUpdate() {
    if (Input::KeyReleased(Key::Escape) && ModalDialog::BackKeyIsFor()) OnClick();
}

void DisplayModeButton::OnClick() {
    GameSounds::instance->Play_light_click();
    // Both choices appear in the same call that hides this button, so there is no gap between
    // them.
    Invoke(kRevealSeconds, [this] {
        onePlayerButton->SetActive(true);
        twoPlayerButton->SetActive(true);
        object().SetActive(false);
    });
}

}  // namespace dunkora
