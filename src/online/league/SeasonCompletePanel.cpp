/*
 * Checks at intervals for a finished season, reveals its result step by step and pays the prize.
 * `SeasonCheck` opens the panel while `kShowUserSeasonResults` is 1; enabling it reads the stored
 * place and score and starts `Reveal`. `ClaimOnClick` pays and sets the flag to 0, which stops the
 * check from opening the panel again. If the panel closes unclaimed, the flag stays and a later
 * check reopens it.
 */
#include "online/league/SeasonCompletePanel.h"

#include <utility>

#include "core/audio/GameSounds.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/Saturating.h"
#include "online/league/LeaderboardPanel.h"
#include "online/model/AccountKeys.h"
#include "online/model/PlayFabLeaderboard.h"
#include "platform/Log.h"
#include "platform/scene/Scene.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

constexpr double kRankSeconds = 2;
constexpr double kPrizeSeconds = 1;
constexpr double kCheckPeriodSeconds = 1.5;

/// Tells the top bars and the bag badges on screen.
void RefreshBalances() {
    // Sent by name, so renaming either handler would break this without a compile error.
    Scene::ForEachActive([](Object& object) {
        object.SendMessage("UpdateGoldDisplay");
        object.SendMessage("UpdateNum");
    });
}

}  // namespace

void SeasonCompletePanel::OnEnable() {
    // The panel can open more than once, so parts that an earlier `Reveal` showed are hidden
    // again.
    for (const auto& part : {resultsBox, prizeBox, claimButton}) part->SetActive(false);
    if (auto* leaderboardPanel = Scene::FindFirst<LeaderboardPanel>()) leaderboardPanel->object().SetActive(false);

    // The stored position counts from zero: 0 is rank 1. The largest int stays as it is instead of
    // overflowing.
    const int rank = SaturatingAdd(PlayerPrefsHelper::GetInt(prefs::kSeasonCompletedPos), 1);
    const int score = PlayerPrefsHelper::GetInt(prefs::kSeasonCompletedScore);
    prize_ = SeasonPrize::ForRank(rank);
    claimable_ = true;

    rankText->SetText("#" + FormatThousands(rank));
    scoreText->SetText(Localization::Translate(Term{"SCORE: "}) + FormatThousands(score));
    prizeText->SetText("X " + FormatThousands(prize_.amount));
    bonusPrizeText->SetText("X " + FormatThousands(prize_.bonusGold));
    goldPrizeIcon->SetActive(prize_.type == SeasonPrize::Type::Gold);
    standardBagPrizeIcon->SetActive(prize_.type == SeasonPrize::Type::StandardBag);
    premiumBagPrizeIcon->SetActive(prize_.type == SeasonPrize::Type::PremiumBag);
    StartRoutine(Reveal());
}

Routine SeasonCompletePanel::Reveal() {
    GameSounds::instance->Play_coin_glow();
    GameSounds::instance->Play_trumpet_chime_3();
    resultsBox->SetActive(true);
    co_await Seconds(kRankSeconds);
    prizeBox->SetActive(true);
    GameSounds::instance->Play_coin_glow_2();
    co_await Seconds(kPrizeSeconds);
    // Comes 3 seconds after the reveal starts: 2 for the rank and 1 for the prize.
    claimButton->SetActive(true);
}

void SeasonCompletePanel::ClaimOnClick() {
    // Uses up the claim on the first press, so a quick second press cannot pay twice.
    if (!std::exchange(claimable_, false)) return;
    GameSounds::instance->Play_one_dribble();
    GameSounds::instance->Play_dunk();
    prize_.Pay();
    PlayerPrefsHelper::SetInt(prefs::kShowUserSeasonResults, 0, kLocalOnly);
    RefreshBalances();
    object().SetActive(false);
}

void SeasonCheck::OnEnable() {
    InvokeRepeating(kCheckPeriodSeconds, kCheckPeriodSeconds, [this] { Check(); });
}

void SeasonCheck::Check() const {
    // A waiting result comes first: no new rank is asked for here until it has been claimed.
    if (PlayerPrefsHelper::GetInt(prefs::kShowUserSeasonResults) == 1) {
        if (seasonCompletePanel->IsActiveSelf()) return;
        Log::Debug("CheckLeaderboardReset(): SHOW THE USER THEIR SEASON RESULTS");
        seasonCompletePanel->SetActive(true);
    } else if (PlayFabLeaderboard::DidWeReachNextResetTimeSinceLogin()) {
        Log::Debug("CheckLeaderboardReset(): DidWeReachNextResetTimeSinceLogin = true!!!!!!");
        // Repeats with every check until an answer brings a later reset.
        PlayFabLeaderboard::GetCurrentUserLeaderBoardRank();
    }
}

}  // namespace dunkora
