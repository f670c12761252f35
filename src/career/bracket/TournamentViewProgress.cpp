/*
 * Fills in the bracket and plays what follows a match: the round labels moving on, the celebration
 * of a title and the prizes flying to the top bar. ShowBracketProgress picks one course and keeps
 * the handle of a routine it starts in progress_. A title leads from CelebrateTitle to
 * MoveOnFromTitle, which marks the champion and hands over to the map. ShowBracketProgress only
 * reads the showCashAnim request, so it has to run before ShowCurrencyAnim clears it.
 */
#include <utility>

#include <fmt/core.h>

#include "career/bracket/TournamentView.h"
#include "career/entries/PlayButton.h"
#include "career/model/TourRequests.h"
#include "career/model/Tournaments.h"
#include "core/audio/GameSounds.h"
#include "core/menu/TopNavBar.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Text.h"
#include "presentation/effects/CurrencyCollectionAnim.h"

namespace dunkora {
namespace {

constexpr int kOpponentFinalSlot = 2;
constexpr int kUserFinalSlot = 5;
/// From the name of the team just beaten to where its prize appears, in canvas units.
constexpr Vec2 kPrizeOffset{60, 40};
constexpr float kRibbonPulseScale = 1.2f;
constexpr float kRibbonPulseSeconds = 0.3f;

// currentRound is the round now reached, so the opponent just beaten sits one round back: slot 2
// once the title is won, 7 when the final is reached, and 12 otherwise.
int LastOpponentSlot(int currentRound) {
    if (currentRound == Tournament::kTitleWon) return kOpponentFinalSlot;
    return currentRound == Tournament::kFinal ? 7 : 12;
}

/// Where the map goes after a title: on by number, but for two turns early in the tour.
int TournamentAfter(int num) {
    if (num == 3) return 1;
    return num == 2 ? 4 : num + 1;
}

}  // namespace

// The reigning champion flag tells a new title from an old one; MoveOnFromTitle sets it, so the
// celebration does not play again on the next visit.
bool TournamentView::IsTitleJustWon() const {
    return Shown().currentRound == Tournament::kTitleWon && !Shown().ReigningChamp();
}

void TournamentView::FillBracket() {
    for (int slot = 0; slot < Tournament::kNumSlots; ++slot) {
        slots[slot].team->SetText(Shown().GetSlotTeam(slot));
        ShowScore(slot);
    }
    for (int i = 0; i < std::ssize(highLights); ++i) highLights[i]->SetActive(i < Shown().currentRound);
    winnerHighlight->SetActive(Shown().ReigningChamp());
}

void TournamentView::ShowScore(int slot) {
    slots[slot].score->SetText(Shown().GetSlotScore(slot));
}

void TournamentView::ShowBracketProgress() {
    FillBracket();
    const Tournament& t = Shown();
    const bool lost = t.LostLastAttempt();
    if (t.ReigningChamp())
        bracketRoundLabels->SetCurrentRound(Tournament::kFinal, lost, false);
    else if (IsTitleJustWon())
        progress_ = StartRoutine(CelebrateTitle());
    else if (PendingTourRequests().showCashAnim && !lost)
        progress_ = StartRoutine(AdvanceRoundLabels());
    else
        bracketRoundLabels->SetCurrentRound(t.currentRound, lost, false);
}

Routine TournamentView::AdvanceRoundLabels() {
    const int round = Shown().currentRound;
    // Starts one round back: a round of 2 shows as 1 until the wait is over. The max keeps round 0
    // from becoming -1.
    bracketRoundLabels->SetCurrentRound(std::max(round, 1) - 1, false, round == Tournament::kFinal);
    co_await Seconds(4.25);
    GameSounds::instance->Play_light_click_2();
    bracketRoundLabels->SetCurrentRound(round, false, false);
}

Routine TournamentView::CelebrateTitle() {
    static constexpr std::array kFinalSlots{kOpponentFinalSlot, kUserFinalSlot};
    // FillBracket has already written both final scores, so they are blanked here and then
    // revealed one at a time, the opponent's first.
    for (const int slot : kFinalSlots) slots[slot].score->SetText("");
    bracketRoundLabels->SetCurrentRound(Tournament::kTitleWon, Shown().LostLastAttempt(), false);
    co_await Seconds(4);

    for (const int slot : kFinalSlots) {
        GameSounds::instance->Play_unselect();
        ShowScore(slot);
        co_await Seconds(0.35);
    }
    GameSounds::instance->Play_chime_shimmer();
    co_await Seconds(0.15);

    winnerHighlight->SetActive(true);
    SetRibbonNumDisplay(Tournaments::GetNumCompletions(tournamentNum_));
    PulseRibbon();
    co_await Seconds(2.5);
    MoveOnFromTitle();
}

void TournamentView::MoveOnFromTitle() {
    Shown().SetReigningChamp(true);
    const int next = TournamentAfter(tournamentNum_);
    // Map::SegueToPin resets the play button when it ends. With no visible tournament to move to,
    // no segue runs, and the button is reset here instead.
    if (Tournaments::InScene().GetTournament(next).IsVisible())
        map->SendMessage("SegueToPin", next);
    else
        playButton->Reset();
    object().SetActive(false);
}

void TournamentView::SetRibbonNumDisplay(int titles) {
    constexpr int kGoal = Tournaments::kTitlesPerTrophy;
    numWinsIcon->SetActive(titles > 0);
    // If the goal were 10, 7 titles would read 7/10, 10 would read 10/10, and 12 would read 10/10
    // + 2.
    numWins->SetText(titles > kGoal ? fmt::format("{0}/{0} + {1}", kGoal, titles - kGoal)
                                    : fmt::format("{}/{}", titles, kGoal));
}

void TournamentView::PulseRibbon() {
    Tween::Scale(*numWinsIcon, Vec2(kRibbonPulseScale), kRibbonPulseSeconds).With(Ease::OutQuad);
    Tween::Scale(*numWinsIcon, Vec2(1), kRibbonPulseSeconds).With(Ease::InQuad).After(0.35f);
}

Routine TournamentView::ShowCurrencyAnim() {
    co_await Seconds(0.25);
    // The exchange clears the request as it reads it, so a prize flies once. Cash leaves at 0.25
    // seconds, XP at 1.5 and gold at 2.75; without cash, gold leaves at 0.25.
    if (std::exchange(PendingTourRequests().showCashAnim, false)) {
        LaunchCurrency(cashEffect, *topNavBar->cashIcon);
        co_await Seconds(1.25);
        LaunchCurrency(xpEffect, topNavBar->xpLevelNum->object());
        co_await Seconds(1.25);
    }
    if (std::exchange(PendingTourRequests().showGoldAnim, false)) LaunchCurrency(goldEffect, *topNavBar->goldIcon);
}

void TournamentView::LaunchCurrency(const Template& effect, Object& destination) {
    Object& prize = Scene::Instantiate(effect, {}, &topNavBar->object());
    prize.SetPosition(slots[LastOpponentSlot(Shown().currentRound)].team->object().Position() + kPrizeOffset);
    prize.Get<CurrencyCollectionAnim>()->destination = destination;
    GameSounds::instance->Play_coin_glow_2();
}

}  // namespace dunkora
