/*
 * Shows the stock of each kind and swaps the packs when another kind is selected. SelectItemType
 * does the whole swap: it recolours the buttons, gives the packs their new type and starts Reveal
 * to bring them back in. A purchase leaves the selection alone and only counts up the label of the
 * kind bought. The routines are kept by handle, so a new one can replace one still running.
 */
#include "roster/store/SuppliesScreen.h"

#include "ads/model/AdMediation.h"
#include "core/audio/GameSounds.h"
#include "core/menu/TopNavBar.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/SessionVars.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "roster/store/SelectionPop.h"
#include "roster/store/SuppliesPack.h"
#include "roster/store/SupplyLooks.h"

namespace dunkora {
namespace {

// With the step length below, a count lasts 25 × 0.02 = 0.5 seconds, whatever the amount bought.
constexpr int kCountSteps = 25;
constexpr float kCountStepSeconds = 0.02f;
/// The labels are bold already, so a counting one stands out by its size.
constexpr float kCountingScale = 1.3f;

void ShowStock(Text& label, int stock, float scale) {
    label.SetText(std::to_string(stock));
    label.object().SetLocalScale(scale);
}

}  // namespace

void SuppliesScreen::Start() {
    FlurryAnalytics::LogScreenEvent("SCREEN_STORE");
}

void SuppliesScreen::OnEnable() {
    for (const auto& [kind, button] : typeButtons) ShowStock(*button.amount, Supplies::GetItemAmount(kind), 1);
    SelectItemType(SessionVars::instance->selectedSupply);
}

void SuppliesScreen::TypeOnClick(int type) {
    GameSounds::instance->Play_select();
    SelectItemType(type);
}

void SuppliesScreen::SelectItemType(int type) {
    const SupplyLook& look = LookOfSupply(type);
    for (const auto& [kind, button] : typeButtons)
        button.image->color = kind == look.kind ? selectedTypeColor : unselectedTypeColor;

    const bool sampleWaits = !Supplies::HasCollectedFreeSample(Supplies::DRINK);
    const bool offersSample = sampleWaits && look.kind == Supplies::DRINK;
    // While the sample is uncollected, the icon points to the drinks from the other kinds, and
    // disappears once drinks are selected.
    drinkExclamationIcon->SetActive(sampleWaits && !offersSample);
    for (const auto& pack : suppliesPacks) {
        // Only the first card can be free; the rest keep their price even on the drinks page.
        pack->SetType(look.kind, offersSample && pack == suppliesPacks.front());
        selection_pop::Shrink(pack->object());
    }

    typePicture->sprite = look.Picture();
    typeName->SetTerm(Term{look.nameTerm});
    typeUseDesc->SetTerm(Term{look.useTerm});
    // Without the stop, quick clicks would leave an older Reveal running, which would show the
    // description too early for the new kind.
    reveal_.Stop();
    reveal_ = StartRoutine(Reveal());
    // Reported only for a kind with no stock and no free sample on offer.
    if (!offersSample && Supplies::GetItemAmount(look.kind) == 0) AdMediation::ShowTjpOutOfStoreItem();
}

Routine SuppliesScreen::Reveal() {
    typeUseDesc->SetVisible(false);
    // Gives the shrink started by SelectItemType time to finish before the packs grow again.
    co_await Seconds(selection_pop::kBeatSeconds);
    for (const auto& pack : suppliesPacks) selection_pop::Grow(pack->object());
    co_await Seconds(selection_pop::kBeatSeconds);
    typeUseDesc->SetVisible(true);
}

void SuppliesScreen::PackWasBought(int type, int amount) {
    KindButton& button = typeButtons.at(type);
    const int stock = Supplies::GetItemAmount(type);
    // Two counts on one label would overwrite each other. If a stock of 5 gets two packs of 10 in
    // quick succession, the second count replaces the first and runs from 15 to 25.
    button.counting.Stop();
    button.counting = StartRoutine(CountUp(button.amount, stock - amount, stock));
    topNavBar->UpdateCurrencyDisplay();
}

Routine SuppliesScreen::CountUp(Ref<Text> label, int from, int to) {
    for (int step = 0; step < kCountSteps; ++step) {
        // Begins at the old stock and stops one step short of the new one: from 10 to 60 the label
        // shows 10, 12, 14 and so on up to 58.
        const float share = static_cast<float>(step) / kCountSteps;
        ShowStock(*label, RoundHalfEven(from + share * (to - from)), kCountingScale);
        co_await Seconds(kCountStepSeconds);
    }
    // Writes the exact total and returns the label to normal size, which no step of the loop does.
    ShowStock(*label, to, 1);
}

}  // namespace dunkora
