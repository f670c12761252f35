/*
 * Lets the user switch power-ups on and off before a match and decides when the match may start.
 * The choices are flags in the session; every change goes through UpdateItemDisplay, which
 * corrects the flags against the stock and redraws slots, arrows and message. Starting opens up
 * after a short delay, or as soon as all power-ups are chosen; when all are compulsory, only the
 * latter counts.
 */
#include "roster/powerups/SelectPowerupsScreen.h"

#include <utility>

#include "core/audio/GameSounds.h"
#include "core/hints/CoachMsgBox.h"
#include "core/model/AnalyticsManager.h"
#include "core/model/Navigation.h"
#include "core/model/SessionVars.h"
#include "core/model/Stats.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Scene.h"

namespace dunkora {
namespace {

constexpr int kMostWinsWithArrows = 10;
/// Long enough to look at the power-ups first.
constexpr float kStartDelaySeconds = 1.5f;
constexpr float kPulseScale = 1.25f;
constexpr float kPulseSeconds = 0.25f;

}  // namespace

void SelectPowerupsScreen::Start() {
    if (Stats::GetNumWins() == 0) ShowHelp();
    showArrowsToEncourage_ = Stats::GetNumWins() <= kMostWinsWithArrows;
    // The button's own colour must be kept before the first UpdateItemDisplay: with every power-up
    // already chosen, that call reaches AllowStart at once, which puts this colour back.
    startButtonImgOrigColor_ = std::exchange(startButtonImg->color, kGrey);
    UpdateItemDisplay();
    // When all power-ups are compulsory no timer is set, and UpdateItemDisplay alone opens the
    // start.
    if (!mustUseAllPowerups) Invoke(kStartDelaySeconds, [this] { AllowStart(); });
}

void SelectPowerupsScreen::SelectItem(int type) {
    bool& chosen = SessionVars::instance->usingPowerups.at(type);
    chosen = !chosen;
    GameSounds::instance->Play_select();
    if (chosen) GameSounds::instance->Play_air_pump();
    UpdateItemDisplay();
}

void SelectPowerupsScreen::UpdateItemDisplay() {
    // Arrows are cleared first and then at most one is turned on again, so an arrow from the
    // previous state cannot linger.
    HideHintArrows();
    usingAllPowerups_ = true;
    bool arrowShown = false;
    for (int n = 0; n < Supplies::kNumPowerups; ++n) {
        const Slot& slot = slots[n];
        const int stock = Supplies::GetItemAmount(Supplies::GetSupplyByPowerupNum(n));
        const bool empty = stock < 1;
        bool& chosen = SessionVars::instance->usingPowerups[n];
        // The flag is a reference into the session, so a choice carried over from an earlier match
        // is really dropped once its stock is gone. The same line undoes a tap on an empty slot.
        chosen = chosen && !empty;

        slot.getMoreButton->SetActive(empty);
        if (empty) slot.amountIcon->color = amountEmptyColor;
        slot.buttonImage->color = chosen ? selectedColor : unselectedColor;
        slot.checkMark->SetActive(chosen);
        // A chosen slot shows what will be left after use: a stock of 3 reads 2. Chosen implies at
        // least one in stock here, so the number cannot fall below 0.
        slot.amount->SetText(std::to_string(chosen ? stock - 1 : stock));
        slot.animator->SetEnabled(!chosen);
        if (chosen) continue;

        usingAllPowerups_ = false;
        // The exchange comes last so that only a stocked, unchosen slot claims the arrow. With
        // slot 0 empty and slots 1 and 2 waiting, slot 1 gets it and slot 2 finds it taken.
        if (showArrowsToEncourage_ && !empty && !std::exchange(arrowShown, true)) hintArrows[n]->SetActive(true);
    }

    // Nothing sets canStartGame_ back to false when a power-up is switched off again, which is why
    // TryToStartMatch checks usingAllPowerups_ for itself.
    if (usingAllPowerups_) AllowStart();
    selectPowerupsMsg->SetActive(mustUseAllPowerups && !usingAllPowerups_);
    if (!arrowShown && Stats::GetNumWins() == 0) hintArrows.back()->SetActive(true);
    matchup->SendMessage("ShowComparison");
}

void SelectPowerupsScreen::AllowStart() {
    canStartGame_ = true;
    startButtonImg->color = startButtonImgOrigColor_;
}

void SelectPowerupsScreen::HideHintArrows() {
    for (const auto& arrow : hintArrows) arrow->SetActive(false);
}

void SelectPowerupsScreen::GetMore(int type) {
    // SuppliesScreen reads this when it is enabled, and so opens on the supply that ran short.
    SessionVars::instance->selectedSupply = Supplies::GetSupplyByPowerupNum(type);
    GameSounds::instance->Play_one_dribble();
    Navigation().currentTabNum = tabEnum::Supplies;
    Navigation().currentBackAction = backAction::Matchup;
    Scene::Load("MainUI");
}

void SelectPowerupsScreen::TryToStartMatch() {
    AnalyticsManager::LogEvent("startGameplay");
    if (mustUseAllPowerups && !usingAllPowerups_) {
        StartRoutine(PulseHintArrows());
    } else if (canStartGame_) {
        HideHintArrows();
        matchup->SendMessage("StartMatch");
    }
}

Routine SelectPowerupsScreen::PulseHintArrows() {
    for (const auto& arrow : hintArrows) {
        // Just the arrow that UpdateItemDisplay left on is pulsed. It grows to 1.25 times its
        // size, and the way back starts when those 0.25 seconds are over.
        if (!arrow->IsActive()) continue;
        GameSounds::instance->Play_pinball_beep();
        Tween::Scale(*arrow, Vec2(kPulseScale), kPulseSeconds).With(Ease::OutQuad);
        co_await Seconds(kPulseSeconds);
        Tween::Scale(*arrow, {1, 1}, kPulseSeconds).With(Ease::OutQuad);
    }
}

void SelectPowerupsScreen::ShowHelp() {
    coachMsgBox->object().SetActive(true);
    coachMsgBox->SelectPowerups();
}

}  // namespace dunkora
