/*
 * Turns a group of panels to one gender, then swaps itself for the other tab.
 */
#include "roster/players/PlayerGenderTab.h"

#include "core/audio/GameSounds.h"
#include "roster/model/Players.h"
#include "roster/players/PlayerDetails.h"

namespace dunkora {

void PlayerGenderTab::OnEnable() {
    // Checked only on enabling, and only the women's tab can lock.
    tabDisabled_ = female && Players::GetActiveStarterNum(true) == Players::kNoStarter;
    text->SetActive(!tabDisabled_);
    padlock->SetActive(tabDisabled_);
}

void PlayerGenderTab::OnClick() {
    if (tabDisabled_) return;
    GameSounds::instance->Play_select();
    SetGender();
}

void PlayerGenderTab::SetGender() {
    for (const auto& panel : playerDetails) {
        // Must precede ShowCorrectPlayer, which looks up the active number by this flag.
        panel->showingFemales = female;
        panel->ShowCorrectPlayer();
    }
    otherTab->SetActive(true);
    object().SetActive(false);
}

}  // namespace dunkora
