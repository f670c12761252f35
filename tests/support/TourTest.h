/*
 * Opens the game on the tour's map and gives short ways to the objects there. A test first writes
 * titles and rounds into the preferences, then calls OpenTour, and only then uses the accessors,
 * which dereference what they find unchecked.
 */
#pragma once

#include <string>

#include "career/bracket/TournamentView.h"
#include "career/entries/PlayButton.h"
#include "career/map/Map.h"
#include "career/map/TournamentPin.h"
#include "career/model/Tournaments.h"
#include "core/model/Navigation.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

namespace dunkora {

/// A named team with both starters signed, whose game opens on the Tour tab.
class TourTest : public GameTest {
protected:
    TourTest() {
        Prefs().SetString("TEAM_NAME", "Comets");
        Prefs().SetInt("NUM_SESSIONS", 10);
        Prefs().SetInt("NUM_WINS", 1);
        Prefs().SetInt("PLAYER_STARTER", 0);
        Prefs().SetInt("PLAYER_STARTER_FEMALE", 0);
    }

    // The key is the prefix with the tournament's number straight after it, so tournament 3 ends
    // in "3".
    void SetFor(int tournament, const char* prefix, int value) {
        Prefs().SetInt(prefix + std::to_string(tournament), value);
    }
    void Win(int tournament, int titles = 1) { SetFor(tournament, Tournament::TOURNAMENT_COMPLETED_KEY, titles); }
    void SetRound(int tournament, int round) { SetFor(tournament, Tournament::TOURNAMENT_CURRENT_ROUND_KEY, round); }

    /// Returns in the map's first frame.
    void OpenTour(int currentTournament) {
        Prefs().SetInt("TOURNAMENT_CURRENT_NUM", currentTournament);
        LaunchInto();
        // The tab is chosen between the launch and the load, so that the menu finds it set when it
        // is built.
        Navigation().currentTabNum = tabEnum::Tour;
        Scene::Load("MainUI");
        ASSERT_TRUE(RunUntil([] { return Scene::Find("MapPanel") != nullptr; }));
    }

    void UntilBracketOpens() { ASSERT_TRUE(RunUntil(IsBracketOpen, 2)); }

    static bool IsBracketOpen() { return Scene::Find("TournamentPanel") != nullptr; }
    static Map& TheMap() { return *Scene::Find<Map>("MapPanel"); }
    static TournamentView& View() { return *TheMap().tournamentView; }
    static PlayButton& Play() { return *TheMap().playButton; }
    // Pins are stored one place further on, so tournament 0 is at index 1. An index past the end
    // throws.
    static TournamentPin& Pin(int tournament) { return *TheMap().pins.at(tournament + 1); }
};

}  // namespace dunkora
