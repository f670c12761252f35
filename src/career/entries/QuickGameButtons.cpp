#include "career/entries/QuickGameButtons.h"

#include "core/audio/GameSounds.h"
#include "core/audio/Music.h"
#include "core/model/SessionVars.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

enum class QuickGame { Practice, TwoPlayer };

void StartGame(QuickGame game) {
    GameSounds::instance->Play_one_dribble();
    SessionVars::instance->goToPractice = game == QuickGame::Practice;
    SessionVars::instance->twoPlayerMode = game == QuickGame::TwoPlayer;
    if (Music* music = Music::Find()) music->FadeOutMusic();
    Time::SetScale(1);
    Scene::Load("GamePlay");
}

}  // namespace

void PracticePlayButton::OnClick() {
    SessionVars::instance->showingFemales = female;
    StartGame(QuickGame::Practice);
}

void TwoPlayerButton::Start() {
    // A two-player game comes straight back here, with no results screen to bring the music back.
    if (Music* music = Music::Find()) music->StartMusic();
}

void TwoPlayerButton::OnClick() {
    StartGame(QuickGame::TwoPlayer);
}

}  // namespace dunkora
