/*
 * Holds hand-operated tools for trying arena skins, tournaments and ads. The skin tools go through
 * ShowSkin, which does nothing in a scene without an ArenaSkinController.
 */
#include "core/dev/ArenaTools.h"

#include "ads/model/AdMediation.h"
#include "career/model/Tournaments.h"
#include "core/model/PlayerPrefsHelper.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/ui/Text.h"
#include "presentation/arena/ArenaSkinController.h"

namespace dunkora {
namespace {

constexpr char kNextArenaEnabled[] = "NEXT_ARENA_BUTTON_ENABLED";
constexpr int kBelowFirst = 99;

struct SteppedNumber {
    int num = 0;
};

void ShowSkin(int skin) {
    if (ArenaSkinController::Instance) ArenaSkinController::Instance->UpdateArenaSkin(skin);
}

}  // namespace

int& NextArenaButton::Num() {
    return PerLaunch<SteppedNumber>().num;
}

void NextArenaButton::Start() {
    if (PlayerPrefsHelper::GetInt(kNextArenaEnabled) == 0) object().SetActive(false);
    Tournaments& catalogue = Tournaments::InScene();
    // Each button's Start overwrites the shared number with the current tournament's own number or
    // with its arena.
    Num() = changeActualTournament ? Tournaments::GetCurrentTournamentNum() : catalogue.GetCurrentTournament().arena;
    UpdateDisplay();
}

void NextArenaButton::OnClick(bool prev) {
    int& num = Num();
    // Stepping back from 3 gives 2, but from 0 it gives kBelowFirst instead of -1.
    num = prev ? (num - 1 < 0 ? kBelowFirst : num - 1) : num + 1;
    if (changeActualTournament) {
        // The current tournament must stay one of the catalogue's: past the last comes the first.
        if (num >= Tournaments::kNumTournaments) num = 0;
        // Set before the scene loads, so that Start in the reloaded scene picks up the new number.
        Tournaments::SetCurrentTournamentNum(num);
        Scene::Load("GamePlay");
        return;
    }
    ShowSkin(num);
    UpdateDisplay();
}

void NextArenaButton::UpdateDisplay() {
    if (!text) return;
    const int num = Num();
    text->SetText(changeActualTournament ? std::to_string(num) + ": " + Tournaments::InScene().GetTournament(num).name
                                         : std::to_string(num));
}

void TestSkin::Start() {
    if (!UseRandomLoop) Invoke(Delay, [this] { ShowSkin(SkinToTest); });
}

// The random loop begins here rather than in Start, so it begins again whenever the component is
// re-enabled.
void TestSkin::OnEnable() {
    if (UseRandomLoop) StartRoutine(Loop());
}

Routine TestSkin::Loop() {
    while (IsEnabled()) {
        co_await Seconds(Delay);
        // The upper bound is excluded, so the defaults of 1 and 5 give skins 1 to 4.
        ShowSkin(Random::Int(RandomMin, RandomMax));
    }
}

// This and the methods below only forward to AdMediation, one call for each button.
void TestAdsButton::ShowSuite() {
    AdMediation::ShowMediationTestSuite();
}

void TestAdsButton::FetchInt() {
    AdMediation::ReqInt();
}

void TestAdsButton::ShowInt() {
    AdMediation::ShowInt();
}

void TestAdsButton::ReqVid() {
    AdMediation::ReqVid();
}

void TestAdsButton::PlayVid() {
    AdMediation::PlayVid();
}

}  // namespace dunkora
