/*
 * Puts the team's name in the practice heading and disables the tour's play button whenever the
 * panel is enabled; ClosePractice resets the button and hides the panel.
 */
#include "career/entries/PracticeView.h"

#include "career/entries/PlayButton.h"
#include "core/audio/GameSounds.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"
#include "roster/model/TeamName.h"

namespace dunkora {

void PracticeView::OnEnable() {
    heading->SetText(TeamName::GetTeamName() + Localization::Translate(Term{" PRACTICE FACILITY"}));
    playButton->DisableButton();
}

void PracticeView::ClosePractice() {
    GameSounds::instance->Play_select();
    playButton->Reset();
    object().SetActive(false);
}

}  // namespace dunkora
