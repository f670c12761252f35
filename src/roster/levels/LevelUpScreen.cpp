/*
 * Celebrates a level already gained: Start reads the level and its rewards, and Celebrate plays
 * them over two beats before the continue button appears. The rewards are shown here, not granted.
 */
#include "roster/levels/LevelUpScreen.h"

#include "core/audio/GameSounds.h"
#include "core/model/Currency.h"
#include "core/model/FlurryAnalytics.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Scene.h"
#include "platform/text/Strings.h"

namespace dunkora {
namespace {

constexpr float kBeatSeconds = 1;
constexpr float kNewLevelScale = 2.5f;
constexpr float kNewLevelGrowSeconds = 3.5f;
constexpr float kRewardsScale = 1.2f;
constexpr float kRewardsGrowSeconds = 0.5f;

}  // namespace

void LevelUpScreen::Start() {
    const int level = Currency::GetCurrentXpLevel();
    // At level 7 this shows 6, which gives way to 7, so the level must have been raised before the
    // screen opens.
    prevLevel->SetText(std::to_string(level - 1));
    newLevel->SetText(std::to_string(level));
    FillRewards();
    FlurryAnalytics::LogScreenEvent("LEVEL_UP", {{"new_level", level}}, {{"gold", Currency::GetCurrentGold()}});
    StartRoutine(Celebrate());
}

void LevelUpScreen::FillRewards() {
    const int gold = Currency::GetCurrentXpLevelGoldReward();
    const int cash = Currency::GetCurrentXpLevelCashReward();
    const int zindles = Currency::GetCurrentXpLevelZindlesReward();
    // Exactly one panel is on, and zindles come before cash: 0 zindles and 500 cash turn on the
    // two-item panel, 5 zindles and 500 cash the zindle panel, and none of either the one-item
    // panel.
    oneItemZindlePanel->SetActive(zindles > 0);
    twoItemPanel->SetActive(zindles < 1 && cash > 0);
    oneItemPanel->SetActive(zindles < 1 && cash < 1);
    zindlesAmount->SetText(FormatThousands(zindles));
    cashAmount->SetText(FormatThousands(cash));
    goldAmount->SetText(FormatThousands(gold));
    goldAmount2->SetText(FormatThousands(gold));
}

Routine LevelUpScreen::Celebrate() {
    newLevel->object().SetActive(false);
    rewards->SetActive(false);
    continueButton->SetActive(false);
    GameSounds::instance->Play_trumpet_chime_3();
    co_await Seconds(kBeatSeconds);

    GameSounds::instance->Play_ascend_chime_bright();
    prevLevel->object().SetActive(false);
    newLevel->object().SetActive(true);
    // Set to run for 3.5 seconds, but the number is hidden after 1, so just the first part of the
    // growth is seen.
    Tween::Scale(newLevel->object(), Vec2(kNewLevelScale), kNewLevelGrowSeconds).With(Ease::OutExpo);
    co_await Seconds(kBeatSeconds);

    GameSounds::instance->Play_dunk();
    newLevel->object().SetActive(false);
    rewards->SetActive(true);
    Tween::Scale(*rewards, Vec2(kRewardsScale), kRewardsGrowSeconds).With(Ease::OutExpo);
    // Held back until now, so the button cannot cut the two beats short.
    continueButton->SetActive(true);
}

void LevelUpScreen::ContinueOnClick() {
    GameSounds::instance->Play_one_dribble();
    GameSounds::instance->Play_dunk();
    // Depends on the zindles held, not on those that this level brought.
    Scene::Load(Currency::GetNumZindles() > 0 ? "Zindle" : "MainUI");
}

}  // namespace dunkora
