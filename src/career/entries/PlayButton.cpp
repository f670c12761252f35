/*
 * Turns a press into a match, a restarted bracket or an opened panel, depending on whether the
 * bracket is showing and whether the label offers another go. Being disabled changes the look and
 * what OnClick does, but presses still arrive.
 */
#include "career/entries/PlayButton.h"

#include "ads/model/AdMediation.h"
#include "career/bracket/TournamentView.h"
#include "career/model/Tournaments.h"
#include "core/audio/GameSounds.h"
#include "core/model/SessionVars.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

constexpr float kOpenDelay = 0.12f;

}  // namespace

PlayButton::PlayButton() {
    Listen("DisableButton", [this] { DisableButton(); });
}

void PlayButton::DisableButton() {
    SetDisabled(true);
    text->SetTerm(Term{"PLAY"});
}

void PlayButton::SetToEntriesRemaining(int num) {
    num > 0 ? Reset() : DisableButton();
    // Comes last because both branches above set the text to PLAY. A count of 3 enables the button
    // and reads "3 entries remaining"; -1 disables it and reads 0.
    text->SetText(std::to_string(std::max(num, 0)) + Localization::Translate(Term{" entries remaining"}));
}

void PlayButton::Reset() {
    EnableButton();
    SetToPlay();
}

void PlayButton::SetDisabled(bool disabled) {
    disabled_ = disabled;
    image->color = disabled ? disabledColor : enabledColor;
    icon->sprite = disabled ? disabledIcon : enabledIcon;
}

void PlayButton::SetLabel(const char* term, bool playAgain) {
    text->SetTerm(Term{term});
    playAgain_ = playAgain;
}

void PlayButton::OnClick() {
    const bool isBracketOpen = tournamentView->object().IsActive();
    if (disabled_) {
        if (isBracketOpen) tournamentView->AnimateUpgradeReq();
        return GameSounds::instance->Play_select();
    }

    AdMediation::MakeAudioOn();
    // The quick game buttons set these flags in the shared session, so they are cleared before a
    // tour match can load.
    SessionVars::instance->twoPlayerMode = false;
    SessionVars::instance->goToPractice = false;
    // playAgain_ counts only while a bracket is open; from the map, a press opens the current
    // tournament whatever the label says.
    if (isBracketOpen && !playAgain_) {
        GameSounds::instance->Play_one_dribble();
        return Scene::Load("Matchup");
    }

    GameSounds::instance->Play_select();
    if (isBracketOpen)
        tournamentView->ReloadBracket();
    else
        StartRoutine(SetTournamentViewActive());
}

Routine PlayButton::SetTournamentViewActive() {
    // The coach's offer holds the game still while its video is awaited.
    if (!Scene::Find("CoachRewardBox")) Time::SetScale(1);
    co_await Seconds(kOpenDelay);
    // The number is read after the delay, so the panel opens on whichever tournament is current by
    // then.
    tournamentView->Open(Tournaments::GetCurrentTournamentNum());
}

}  // namespace dunkora
