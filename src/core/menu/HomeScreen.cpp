/*
 * Fills in the home tab on each enable and picks one of three views for the daily bag: locked,
 * ready or counting down. A completed timer brings the choice round again without the tab being
 * reopened.
 */
#include "core/menu/HomeScreen.h"

#include "core/dialog/Timer.h"
#include "core/model/Currency.h"
#include "core/model/SessionVars.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"
#include "roster/model/BagStock.h"
#include "roster/players/PlayerGenderTab.h"

namespace dunkora {
namespace {

constexpr int kReadyWithinSeconds = 3;

}  // namespace

HomeScreen::HomeScreen() {
    Listen("TimerComplete", [this] { UpdateDailyBagButton(); });
}

void HomeScreen::OnEnable() {
    xpLevelNum->SetText(std::to_string(Currency::GetCurrentXpLevel()));
    if (SessionVars::instance->currentTournament.isFemale) femaleGenderTab->SetGender();
    UpdateDailyBagButton();
}

void HomeScreen::UpdateDailyBagButton() {
    const int seconds = BagStock::SecondsUntilDailyBagAvailable();
    // Before the wins that unlock it, the bag's clock has long run out, but the bag is not ready.
    const bool unlocked = BagStock::IsDailyBagUnlocked();
    // With 3 seconds left the timer still runs; with 2 the bag reads as ready, so a timer that
    // completes slightly early does not start another countdown.
    const bool ready = unlocked && seconds < kReadyWithinSeconds;
    dailyBagLockedText->SetActive(!unlocked);
    dailyBagReadyText->SetActive(ready);
    dailyBagTimer->object().SetActive(unlocked && !ready);
    if (unlocked && !ready) dailyBagTimer->SetSecondsToWait(seconds, BagStock::DAILY);
}

}  // namespace dunkora
