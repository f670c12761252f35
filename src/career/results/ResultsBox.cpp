/*
 * Fills the results panel from a finished match and then counts its experience and cash up on
 * screen. Fill stores both totals and the experience held beforehand, and Open reads them, so Fill
 * has to come first. Open starts one counting routine for each total; the two run side by side,
 * share ShowTally for their output, and each ends by showing the claim buttons.
 */
#include "career/results/ResultsBox.h"

#include <fmt/core.h>

#include "career/model/Tournament.h"
#include "core/audio/GameSounds.h"
#include "core/hud/XpLevelBar.h"
#include "core/model/Currency.h"
#include "core/model/TarnwickUtils.h"
#include "online/model/PlayFabLeaderboard.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Object.h"
#include "platform/text/Strings.h"
#include "presentation/effects/CurrencyAnim.h"
#include "roster/model/TeamName.h"

namespace dunkora {
namespace {

using Kind = MatchOutcome::Kind;

// Added on each step of kStepSeconds. A total of 700 experience takes 101 steps, counting the one
// at 0, or about 2.5 seconds of waiting.
constexpr int kXpPerStep = 7;
constexpr int kCashPerStep = 40;
constexpr float kTallyDelaySeconds = 1;
constexpr float kStepSeconds = 0.025f;
// The label pulses when the tally is a multiple of this. In steps of 7 that happens at 0, 700 and
// 1,400; in steps of 40, at 0, 200 and 400.
constexpr int kPulseEvery = 100;
constexpr float kPulseScale = 1.15f;
constexpr float kPulseSeconds = 0.05f;
constexpr float kSettleSeconds = 1;
constexpr float kClaimDelaySeconds = 0.75f;

// The order decides: a live event or a practice keeps its own heading whatever the score, and a
// win is announced before a forfeit is looked at.
Term HeadingFor(const MatchOutcome& outcome) {
    if (outcome.kind == Kind::LiveEvent) return Term{"LIVE EVENT"};
    if (outcome.kind == Kind::Practice) return Term{"PRACTICE"};
    if (outcome.Won()) return Term{"YOU WON"};
    return Term{outcome.stats.forfeited ? "FORFEITED" : "GOOD GAME"};
}

std::string ShootingLine(const MatchStats& stats) {
    if (stats.numShots < 1) return "0/0";
    return fmt::format("3PT:{}/{}       {}/{}", stats.num3PtMakes, stats.num3PtShots, stats.numMakes, stats.numShots);
}

void FillRow(const ResultsBox::Row& row, std::string count, int cash) {
    row.count->SetText(std::move(count));
    row.cash->SetText(FormatThousands(cash));
}

}  // namespace

void ResultsBox::Fill(const MatchOutcome& outcome, const MatchRewards& rewards, const Tournament& tournament) {
    // Read while the rewards are still unpaid, because ShowTally adds the counted experience on
    // top of it. Read after payment, it would make the bar count the reward twice.
    xpBefore_ = Currency::GetCurrentXp();
    totalXpNum_ = rewards.totalXpNum;
    totalCashNum_ = rewards.TotalCash();

    heading->SetTerm(HeadingFor(outcome));
    FillScores(outcome, tournament);
    FillRows(outcome.stats, rewards);
    goldHolder->SetActive(rewards.totalGoldNum > 0);
    totalGold->SetText(FormatThousands(rewards.totalGoldNum));
    if (totalCashNum_ == 0) HideCurrencyAnims();
}

void ResultsBox::FillScores(const MatchOutcome& outcome, const Tournament& tournament) {
    // A practice leaves the names and scores as they already stand.
    if (outcome.kind == Kind::Practice) return;
    user.score->SetText(FormatThousands(outcome.stats.p1Score));
    opponent.score->SetText(FormatThousands(outcome.stats.p2Score));

    if (outcome.kind == Kind::Tournament) {
        user.name->SetText(TeamName::GetTeamName());
        opponent.name->SetText(tournament.GetCurrentOpponentName());
    } else if (outcome.kind == Kind::Tutorial) {
        user.name->SetTerm(Term{"YOU"});
        opponent.name->SetTerm(Term{"OPPONENT"});
    } else {
        const int best = PlayFabLeaderboard::CurrentSeason().currentEntry;
        // Only a strictly higher score is a new best. With a best of 50, a score of 50 still shows
        // the old entry and 51 shows "NEW BEST!". In this branch the opponent's side holds the
        // best entry, replacing the score written above.
        const bool newBest = outcome.stats.p1Score > best;
        user.name->SetText("SCORE");
        opponent.name->SetText(newBest ? "" : "YOUR BEST ENTRY");
        opponent.score->SetText(newBest ? "NEW BEST!" : std::to_string(best));
    }
}

void ResultsBox::FillRows(const MatchStats& stats, const MatchRewards& rewards) {
    FillRow(shooting, ShootingLine(stats), rewards.shootingPrizeNum);
    FillRow(rebounds, FormatThousands(stats.numRebounds), rewards.reboundsPrizeNum);
    FillRow(blocks, FormatThousands(stats.numBlocks), rewards.blocksPrizeNum);
    FillRow(steals, FormatThousands(stats.numSteals), rewards.stealsPrizeNum);
    FillRow(seconds, TarnwickUtils::GetTimeFromSeconds(stats.numSeconds), rewards.secondsPrizeNum);
    FillRow(winMargin, fmt::format("+{}", rewards.winMarginInt), rewards.winMarginPrizeNum);
    FillRow(rowPrize, FormatThousands(rewards.championXpPrizeNum) + " XP", rewards.championCashPrizeNum);
    winMargin.root->SetActive(rewards.winMarginInt > 0);
    // The cash decides whether this row is seen, not the experience in its count.
    rowPrize.root->SetActive(rewards.championCashPrizeNum > 0);
}

void ResultsBox::HideCurrencyAnims() {
    for (const auto& coin : currencyAnims) coin->object().SetActive(false);
}

void ResultsBox::Open() {
    // Hidden before the routines start, so that the buttons appear only when one of them finishes.
    claimButtonsHolder->SetActive(false);
    object().SetActive(true);
    StartRoutine(AnimateTextNum(totalXp, totalXpNum_, kXpPerStep, false));
    StartRoutine(AnimateTextNum(totalCash, totalCashNum_, kCashPerStep, true));
}

Routine ResultsBox::AnimateTextNum(Ref<Text> t, int num, int speed, bool playSound) {
    ShowTally(*t, 0);
    // A total of zero skips the waits and the count, so its routine goes straight to the claim
    // buttons even if the other total is still being counted.
    if (num != 0) {
        co_await Seconds(kTallyDelaySeconds);
        bool scaleUp = true;
        // Stops at the last whole step within num. For 100 in steps of 40 it shows 0, 40 and 80,
        // and the ShowTally after the loop supplies the exact 100.
        for (int i = 0; i <= num; i += speed) {
            ShowTally(*t, i);
            co_await Seconds(kStepSeconds);
            // GameSounds drops a clip that follows itself too soon, so at this pace many of these
            // calls make no sound.
            if (playSound) GameSounds::instance->Play_light_click_2();
            if (i % kPulseEvery != 0) continue;
            Tween::Scale(t->object(), Vec2(scaleUp ? kPulseScale : 1), kPulseSeconds).With(Ease::OutExpo);
            scaleUp = !scaleUp;
        }
        if (playSound) GameSounds::instance->Play_light_click_2();
        // Pulses alternate between growing and shrinking, so the loop may end with the label
        // enlarged. This returns it to normal size either way.
        Tween::Scale(t->object(), {1, 1}, kSettleSeconds).With(Ease::OutExpo);
        ShowTally(*t, num);
        co_await Seconds(kClaimDelaySeconds);
    }
    claimButtonsHolder->SetActive(true);
}

void ResultsBox::ShowTally(Text& label, int value) {
    label.SetText(FormatThousands(value));
    // The label's identity tells the experience routine from the cash one, so only the former
    // moves the bar. With 1,200 held before and 35 counted, the bar shows 1,235.
    if (&label == &*totalXp) xpBar->Show(xpBefore_ + value);
}

}  // namespace dunkora
