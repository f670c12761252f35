/*
 * Draws one tournament as a panel, either a live event with a leaderboard or a three-round
 * bracket, and decides whether the play button may be used. Refresh is the common path: it stops
 * unfinished work, updates the lineup cards and has SetupTournament clear the panel before one of
 * the two layouts fills it. The tournament is held by number and looked up when needed. Timed
 * steps run as routines, and the one in progress_ is stopped before a redraw.
 */
#include "career/bracket/TournamentView.h"

#include <utility>

#include "ads/model/AdMediation.h"
#include "career/bracket/AbilityReqBox.h"
#include "career/bracket/LineupCard.h"
#include "career/bracket/TournamentWaitBox.h"
#include "career/entries/PlayButton.h"
#include "career/model/TourRequests.h"
#include "career/model/Tournaments.h"
#include "core/audio/GameSounds.h"
#include "core/dialog/ModalDialog.h"
#include "core/hints/CoachMsgBox.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/Stats.h"
#include "online/league/LeaderboardEntries.h"
#include "online/model/PlayFabLeaderboard.h"
#include "online/model/PlayFabManager.h"
#include "platform/input/Input.h"
#include "platform/text/Strings.h"

namespace dunkora {
namespace {

constexpr float kReloadSeconds = 1;
constexpr float kLeaderboardDelay = 0.15f;

}  // namespace

TournamentView::TournamentView() {
    Listen("UpgradeWasCompleted", [this] { Refresh(); });
}

void TournamentView::OnApplicationPause(bool paused) {
    // Acts on the return from a pause, not on its beginning, so the user comes back to a closed
    // panel.
    if (!paused) CloseTournament();
}

void TournamentView::FixedUpdate() {
    if (Input::KeyReleased(Key::Escape) && ModalDialog::BackKeyIsFor()) CloseTournament();
}

void TournamentView::Open(int tournamentNum) {
    Tournaments::SetCurrentTournamentNum(tournamentNum);
    SetViewToTournament(tournamentNum);
    object().SetActive(true);
}

void TournamentView::SetViewToTournament(int tournamentNum) {
    tournamentNum_ = tournamentNum;
    // An inactive panel only remembers the number; an active one is redrawn at once.
    if (object().IsActive()) Refresh();
}

void TournamentView::CloseTournament() {
    GameSounds::instance->Play_select();
    // The coach's first arrow belongs to the map; the others point into this panel.
    for (std::size_t i = 1; i < coachMsgBox->hintArrows.size(); ++i) coachMsgBox->hintArrows[i]->SetActive(false);
    playButton->Reset();
    object().SetActive(false);
}

// Looked up anew on each call, so a routine that resumes after a wait works on the tournament
// shown by then.
Tournament& TournamentView::Shown() const {
    return Tournaments::InScene().GetTournament(tournamentNum_);
}

void TournamentView::Refresh() {
    // The listener is registered in the constructor, so an upgrade can be announced before any
    // tournament has been chosen.
    if (tournamentNum_ == kNone) return;
    // The setup of a live event may still be waiting here; stopping it keeps it from opening the
    // leaderboard panel over whatever is drawn next.
    progress_.Stop();
    for (const auto& card : lineupCards) card->ShowCorrectPlayer(Shown().isFemale);
    ShowUpgradeButtons(Stats::GetNumWins() > 0);
    SetupTournament();
    AdMediation::SetTjLevel(tournamentNum_);
}

void TournamentView::SetupTournament() {
    const Tournament& t = Shown();
    const bool isLive = t.IsLiveEvent();
    tName->SetText(t.name);
    tMenIcon->SetActive(!t.isFemale);
    tWomenIcon->SetActive(t.isFemale);
    tLiveEventIcon->SetActive(isLive);
    headingBoxImage->color = isLive ? redColor : lightBlueColor;
    tBracketBox->SetActive(!isLive);
    tLiveEventBox->SetActive(false);

    // The same panel serves every tournament, so the boxes and notices left by the previous one
    // are hidden before a layout turns on those it needs.
    for (const auto& box : abilityReqBoxes) box->object().SetActive(false);
    for (const auto& notice : {noStarterWarning, lowAbilityWarning, reloadingBox}) notice->SetActive(false);
    tournamentWaitBox->object().SetActive(false);

    if (isLive)
        progress_ = StartRoutine(SetupLiveEvent());
    else
        SetupThreeRoundBracket();
}

Routine TournamentView::SetupLiveEvent() {
    playButton->SetToEntriesRemaining(PlayerPrefsHelper::GetInt(prefs::kEntriesRemaining));
    // After the button is set, because the countdown in it disables the button when the season has closed.
    tLiveEventBox->SetActive(true);
    // Emptied before the login test, so that old rankings are not left standing on either path.
    leaderboardEntries->HideCells();
    // A user who is not logged in sees the unavailable notice while a guest login begins. This run
    // ends there without waiting for the login.
    if (!PlayFabManager::instance->IsClientLoggedIn()) {
        leaderboardEntries->ShowUnavailable();
        PlayFabManager::instance->LoginAsGuest(true);
        co_return;
    }
    PlayFabLeaderboard::GetEventLeaderboard(leaderboardEntries, false);
    // Reading the request also clears it, so the panel opens once for each request and a later
    // refresh leaves it closed.
    if (!std::exchange(PendingTourRequests().showLeaderboardPanel, false)) co_return;
    co_await Seconds(kLeaderboardDelay);
    leaderboardPanel->SetActive(true);
}

void TournamentView::SetupThreeRoundBracket() {
    ShowBracketProgress();
    StartRoutine(ShowCurrencyAnim());
    ShowPrizes();
    // A new title is added to the ribbon by its celebration.
    SetRibbonNumDisplay(Tournaments::GetNumCompletions(tournamentNum_) - (IsTitleJustWon() ? 1 : 0));
    // Has to precede the checks below, because it resets the button, which could undo their
    // disabling.
    OfferNextMatch();

    // Without a starter the ability and wait checks are skipped altogether.
    if (!CheckStarterSigned()) return playButton->DisableButton();
    // The result is kept because it is needed twice: the wait box is told of it before the wait is
    // checked, and a lineup that is too weak disables the button even when the wait is over.
    const bool isStrongEnough = CheckAbilities();
    tournamentWaitBox->unlocksPlay = isStrongEnough;
    // The wait is checked on the left so that the call is made for a weak lineup too; the other
    // order would skip it.
    if (!CheckWaitIsOver() || !isStrongEnough) playButton->DisableButton();
}

void TournamentView::ShowPrizes() {
    const Tournament& t = Shown();
    // The first-win prize needs a completion count of exactly 1, so the new title must already be
    // counted. With a count of 2 the regular XP prize is shown.
    const bool showsFirstTitle = t.currentRound == Tournament::kTitleWon && Tournaments::GetNumCompletions(t.num) == 1;
    tCashPrize->SetText(FormatThousands(t.cashPrize));
    tXpPrize->SetText(FormatThousands(showsFirstTitle ? t.xpPrizeForFirstWin : t.xpPrize));
    tGoldIcon->SetActive(t.goldPrize > 0);
    tGoldPrize->SetText(FormatThousands(t.goldPrize));
}

void TournamentView::OfferNextMatch() {
    playButton->Reset();
    // The order matters: a title just won also stands at kTitleWon in the usual course, so it is
    // tested before the general case, which would offer another game at once.
    if (Shown().LostLastAttempt()) {
        playButton->SetToTryAgain();
    } else if (IsTitleJustWon()) {
        // Refresh has already set these buttons by the number of wins, so hiding them works only
        // after that.
        ShowUpgradeButtons(false);
        playButton->DisableButton();
    } else if (Shown().currentRound == Tournament::kTitleWon) {
        playButton->SetToPlayAgain();
    }
}

void TournamentView::ShowUpgradeButtons(bool shown) {
    for (const auto& button : upgradeButtons) button->SetActive(shown);
}

Routine TournamentView::Reload() {
    progress_.Stop();
    reloadingBox->SetActive(true);
    playButton->DisableButton();
    // The bracket is changed before the pause, while the reloading box is up. The Refresh
    // afterwards hides the box and sets the button from the new state.
    Shown().ReloadBracket();
    co_await Seconds(kReloadSeconds);
    Refresh();
}

}  // namespace dunkora
