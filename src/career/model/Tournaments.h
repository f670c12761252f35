#pragma once

#include <span>
#include <vector>

#include "career/model/Tournament.h"
#include "platform/scene/Component.h"

namespace dunkora {

/// The career's catalogue: the 125 tournaments of the map, then the live event.
///
/// Each scene has a catalogue of its own, reached by `Tournaments::InScene()`. Its prizes and totals are those of the
/// moment it was built, so the results screen can record a title and still pay the first win's prize.
class Tournaments : public Component {
public:
    static constexpr int kLiveEventNum = 125;
    static constexpr int kNumTournaments = 126;
    static constexpr int kTitlesPerTrophy = 3;

    static inline Ref<Tournaments> instance;
    /// The current scene's catalogue, made at the first call. Its records end with the scene.
    static Tournaments& InScene();

    int numChampionships = 0;  ///< Titles won, in all.
    int numTrophies = 0;       ///< Map tournaments won three times or more.

    Tournaments() { InstantiateTournaments(); }

    std::span<Tournament> GetTournaments() { return tournaments_; }
    /// Throws `std::out_of_range` for a number that is not in the catalogue.
    Tournament& GetTournament(int num) { return tournaments_.at(num); }
    Tournament& GetCurrentTournament() { return GetTournament(GetCurrentTournamentNum()); }
    void InstantiateTournaments();

    /// The tournament selected on the map; always a number in the catalogue.
    static int GetCurrentTournamentNum();
    static void SetCurrentTournamentNum(int num);
    static int GetNumCompletions(int num);
    static bool TournamentIsCompleted(int num) { return GetNumCompletions(num) > 0; }
    /// The round as stored: 0 when the tournament was never played.
    static int GetCurrentRound(int num);
    static bool IsReigningChamp(int num);

private:
    void AddTournament(Tournament tournament);

    std::vector<Tournament> tournaments_;
};

}  // namespace dunkora
