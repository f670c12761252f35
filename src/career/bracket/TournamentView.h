#pragma once

#include <array>

#include "career/bracket/BracketRoundLabels.h"
#include "career/model/Tournament.h"
#include "platform/scene/Scene.h"

namespace dunkora {

class AbilityReqBox;
class CoachMsgBox;
class LeaderboardEntries;
class LineupCard;
class PlayButton;
class Text;
class TopNavBar;
class TournamentWaitBox;

/// The Tour tab's panel for one tournament: its bracket and prizes, or the live event's league. It decides whether the
/// team may play, and after a match it shows the progress made.
class TournamentView final : public Component {
public:
    struct Slot {
        Ref<Text> team, score;
    };

    /// Takes the message "SegueToPin".
    Ref<Object> map;
    Ref<PlayButton> playButton;
    Ref<CoachMsgBox> coachMsgBox;
    Ref<TopNavBar> topNavBar;

    // The heading.
    Ref<Drawable> headingBoxImage;
    Color lightBlueColor, redColor;
    Ref<Text> tName;
    Ref<Object> tMenIcon, tWomenIcon, tLiveEventIcon;

    // A three-round tournament.
    Ref<Object> tBracketBox, reloadingBox;
    Ref<BracketRoundLabels> bracketRoundLabels;
    std::array<Slot, Tournament::kNumSlots> slots;
    /// The user's place in each round.
    std::array<Ref<Object>, BracketRoundLabels::kNumRounds> highLights;
    Ref<Object> winnerHighlight;
    Ref<Text> tCashPrize, tXpPrize, tGoldPrize;
    Ref<Object> tGoldIcon;
    /// The ribbon that counts the titles; `numWins` is part of it.
    Ref<Object> numWinsIcon;
    Ref<Text> numWins;
    Template cashEffect, xpEffect, goldEffect;

    // The live event.
    Ref<Object> tLiveEventBox, leaderboardPanel;
    Ref<LeaderboardEntries> leaderboardEntries;

    // The team, and what may keep it out. Pairs are the starter's, then the backup's.
    std::array<Ref<LineupCard>, 2> lineupCards;
    std::array<Ref<Object>, 2> upgradeButtons;
    std::array<Ref<AbilityReqBox>, 2> abilityReqBoxes;
    Ref<Object> noStarterWarning, lowAbilityWarning;
    Ref<TournamentWaitBox> tournamentWaitBox;

    TournamentView();

    /// Opens the panel on that tournament, which becomes the current one.
    void Open(int tournamentNum);
    /// A hidden panel sets itself up when it is next shown.
    void SetViewToTournament(int tournamentNum);
    void CloseTournament();
    /// Starts the tournament over from the quarter-finals.
    void ReloadBracket() { StartRoutine(Reload()); }
    /// Draws the eye to the requirements that the team misses.
    void AnimateUpgradeReq() { StartRoutine(PulseRequirements()); }

private:
    void OnEnable() override { Refresh(); }
    void OnApplicationPause(bool paused) override;
    void FixedUpdate() override;

    Tournament& Shown() const;
    void Refresh();
    void SetupTournament();
    Routine SetupLiveEvent();
    void SetupThreeRoundBracket();
    void ShowPrizes();
    void OfferNextMatch();
    void ShowUpgradeButtons(bool shown);
    Routine Reload();

    // Each check shows what is amiss, and answers whether the team passes.
    bool CheckStarterSigned();
    bool CheckAbilities();
    bool CheckAbility(int playerNum, float total);
    bool CheckWaitIsOver();
    CoachMsgBox& CallCoach();
    Routine PulseRequirements();

    bool IsTitleJustWon() const;
    void FillBracket();
    void ShowScore(int slot);
    void ShowBracketProgress();
    Routine AdvanceRoundLabels();
    Routine CelebrateTitle();
    void MoveOnFromTitle();
    void SetRibbonNumDisplay(int titles);
    void PulseRibbon();
    Routine ShowCurrencyAnim();
    void LaunchCurrency(const Template& effect, Object& destination);

    static constexpr int kNone = -1;

    int tournamentNum_ = kNone;
    /// The animation that belongs to the present set-up.
    RoutineHandle progress_;
};

}  // namespace dunkora
