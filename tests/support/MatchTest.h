#pragma once

#include "career/model/Tournaments.h"
#include "core/model/PrefKeys.h"
#include "core/model/SessionVars.h"
#include "match/court/Ball.h"
#include "match/flow/GameController.h"
#include "match/hud/GameScore.h"
#include "match/opponent/ComputerAI.h"
#include "match/player/PlayerController.h"
#include "support/GameTest.h"

namespace dunkora {

/// A real match in any mode. The scenes that follow it are empty, so that what the match leaves behind can be read.
class MatchTest : public GameTest {
protected:
    enum class Mode { Tournament, LiveEvent, Practice, TwoPlayer, Tutorial, Scrimmage };
    static constexpr bool kUser = false;
    static constexpr bool kOpponent = true;

    void Start(Mode mode) {
        Prefs().SetString(prefs::kTeamName, "Night Owls");
        LaunchInto();
        Scene::Register("GameResults", [] {});
        Scene::Register("MainUI", [] {});

        SessionVars& session = *SessionVars::instance;
        session.goToPractice = mode == Mode::Practice;
        session.twoPlayerMode = mode == Mode::TwoPlayer;
        session.goToTutorial = mode == Mode::Tutorial || mode == Mode::Scrimmage;
        session.goToScrimmage = mode == Mode::Scrimmage;
        if (mode == Mode::LiveEvent) Tournaments::SetCurrentTournamentNum(Tournaments::kLiveEventNum);
        session.currentTournament = Tournaments::InScene().GetCurrentTournament();
        Scene::Load("GamePlay");
        UntilScene("GamePlay");
        Frame();
        game = Scene::FindFirst<GameController>();
        if (mode == Mode::Scrimmage) Tap("ScrimmageButton");
    }

    /// The same, with an opponent who only stands there.
    void StartQuiet(Mode mode) {
        Start(mode);
        game->enemyPlayerController->computerAI->SetEnabled(false);
    }

    void UntilLive() {
        ASSERT_TRUE(RunUntil([this] { return game->playingGame && !game->IsSettingUpPlay(); }));
    }

    /// Reports two-point baskets, each as soon as a play is live.
    void Score(bool side, int baskets = 1) {
        for (int i = 0; i < baskets; ++i) {
            UntilLive();
            game->BallInBasket(side, 0, false);
        }
    }

    /// Takes the user to 10 points, through the half-time break if the mode has one.
    void ScoreTen() {
        Score(kUser, 3);
        if (!game->twoPlayerMode) Tap("ResumeButton");
        Score(kUser, 2);
    }

    /// As a catch does.
    void GiveUserTheBall() {
        if (game->ball) game->ball->object().Destroy();
        game->playerController->GetBall();
        Frame();
    }

    Ref<GameController> game;
};

}  // namespace dunkora
