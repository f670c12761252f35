/*
 * Plays a match through its touch controls and can launch straight into one. Each pass of
 * Autoplay's loop either taps a button that the state of the game calls for, or lets every bot
 * think, passes the intents to its thumbs and runs a frame. The loop ends well when the
 * GameController goes away with its scene, and with a PlayFailure when time runs out first.
 */
#include "driver/Autoplay.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "career/model/Tournaments.h"
#include "core/model/SessionVars.h"
#include "driver/Bot.h"
#include "driver/Driver.h"
#include "match/flow/GameController.h"
#include "match/flow/GameRoster.h"
#include "match/hud/GameScore.h"
#include "match/player/PlayerController.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

constexpr const char* kMatchScene = "GamePlay";
/// Each of these ends a break.
constexpr std::string_view kWaysOn[] = {"UnpauseButton", "ScrimmageButton", "HalfTimeContinueButton", "ResumeButton"};
// At 60 frames a second, a look every quarter of a second.
constexpr int kFramesBetweenLooksAtButtons = 15;

// The bot decides and the thumbs carry it out; one pair for each side that is played by touch.
struct Person {
    Bot bot;
    Thumbs thumbs;
};

std::vector<Person> SeatPeople(const GameController& game, std::uint32_t seed) {
    using enum Thumbs::Seat;
    std::vector<Person> people{{Bot(game.Controller(0), seed), Thumbs(game.twoPlayerMode ? Left : Alone)}};
    if (game.twoPlayerMode) people.push_back({Bot(game.Controller(1), seed + 1), Thumbs(Right)});
    return people;
}

// On equal hydration the present player stays, so two equally tired players are not swapped back
// and forth.
int FresherPlayer(const GameRoster& roster) {
    const int playing = roster.GetPlayerInGame();
    return roster.GetPlayerHydration(1 - playing) > roster.GetPlayerHydration(playing) ? 1 - playing : playing;
}

/// The buttons that it would like to touch now, best first.
std::vector<std::string> WantedButtons(const GameController& game) {
    const GameRoster& roster = *game.gameRoster;
    const bool wantsSwap = FresherPlayer(roster) != roster.GetPlayerInGame();
    // A time scale of zero counts as a break even while the game is on, so a pause is left through
    // the buttons below.
    if (game.playingGame && Time::Scale() > 0) {
        const PlayerController& user = game.Controller(0);
        // A timeout is worth calling only if it can be used for a swap, hence the further test for
        // a fresher player and low hydration.
        const bool mayCall = user.hasBall && user.hasTripleThreat && user.grounded && game.GetTimeouts() > 0;
        if (mayCall && wantsSwap && roster.IsLowOnHydration()) return {"TimeoutButton"};
        // A launch that resumes the tutorial offers the scrimmage over a game that is already on.
        return {"ScrimmageButton"};
    }
    std::vector<std::string> wanted(std::begin(kWaysOn), std::end(kWaysOn));
    // Goes in front so that the swap comes before the break is ended. If that button is not live,
    // the search falls through to the ways on.
    if (wantsSwap) wanted.insert(wanted.begin(), fmt::format("PutInButton{}", FresherPlayer(roster)));
    return wanted;
}

std::optional<Vec2> FindWantedButton(const GameController& game) {
    const std::vector<std::string> wanted = WantedButtons(game);
    if (wanted.empty()) return std::nullopt;
    // The outer loop runs over the names, so the order of preference decides and not the order of
    // the buttons on the screen.
    const std::vector<SeenButton> live = LiveButtons();
    for (const std::string& name : wanted)
        for (const SeenButton& button : live)
            if (button.Matches(name)) return button.middle;
    return std::nullopt;
}

void LiftThumbs(std::vector<Person>& people) {
    for (Person& person : people) person.thumbs.Play({});
}

}  // namespace

void Autoplay(Driver& driver, double seconds, const std::function<void(const GameController&)>& watch) {
    if (!driver.IsRunning()) throw PlayFailure("the app has not been launched");
    // The tap that asks for the match may only just have been made.
    driver.UntilScene(kMatchScene);
    const Ref<GameController> game = Scene::FindFirst<GameController>();
    std::vector<Person> people = SeatPeople(*game, static_cast<std::uint32_t>(driver.options.engine.seed));

    // Unscaled time keeps running while the game is paused, so a break that never ends still meets
    // the deadline.
    const double deadline = Time::UnscaledNow() + seconds;
    while (game && Time::UnscaledNow() < deadline) {
        if (watch) watch(*game);
        const bool looks = Time::FrameCount() % kFramesBetweenLooksAtButtons == 0;
        if (const auto button = looks ? FindWantedButton(*game) : std::nullopt) {
            // Lifted first, so that no control is still held during the tap, which takes the place
            // of this pass's play.
            LiftThumbs(people);
            driver.TapAt(*button);
            continue;
        }
        // While time stands still the bots are not asked, so their plans and timers stay as they
        // were, and the empty intent keeps the thumbs off.
        for (Person& person : people)
            person.thumbs.Play(Time::Scale() > 0 ? person.bot.Think(Time::Delta()) : Intent{});
        driver.Frame();
    }
    LiftThumbs(people);
    // A controller that is still there means that the deadline ended the loop and not a change of
    // scene.
    if (game)
        throw PlayFailure(fmt::format("the match stood at {} - {} after {} s", game->score->player1Score,
                                      game->score->player2Score, seconds));
}

// The round is set before the tournament is handed to the session, and both before the scene
// loads. The result lasts only as long as the match scene, so a caller that plays on should hold
// it in a Ref.
GameController& LaunchMatch(Driver& driver, int tournament, int round) {
    driver.LaunchInto();
    Tournaments::SetCurrentTournamentNum(tournament);
    Tournament& current = Tournaments::InScene().GetCurrentTournament();
    current.SetCurrentRound(round);
    SessionVars::instance->currentTournament = current;
    Scene::Load(kMatchScene);
    driver.UntilScene(kMatchScene);
    driver.Frame();
    return *Scene::FindFirst<GameController>();
}

}  // namespace dunkora
