/*
 * Switches the Deals panel between kinds of bag. A selection is stored in the navigation at once,
 * but on a visible tab the panel shrinks first and is refilled a beat later.
 */
#include "roster/bags/DealsScreen.h"

#include "core/audio/GameSounds.h"
#include "core/model/Navigation.h"
#include "core/widgets/TabDisplayer.h"
#include "platform/scene/Object.h"
#include "roster/bags/DealBag.h"
#include "roster/store/SelectionPop.h"

namespace dunkora {

void DealsScreen::OnEnable() {
    // Catches up with a kind chosen elsewhere; an empty shownItem_ differs from any number, so an
    // unfinished switch is done again.
    if (shownItem_ != Navigation().subSection) SelectBag(Navigation().subSection);
}

void DealsScreen::TypeOnClick(int num) {
    GameSounds::instance->Play_select();
    SelectBag(num);
}

void DealsScreen::SelectBag(int num) {
    // A number out of range lands on the nearest kind.
    const auto kind = static_cast<BagStock::Kind>(std::clamp<int>(num, BagStock::STANDARD, BagStock::DAILY));
    Navigation().subSection = kind;
    typeButtons->SetActiveTab(kind);
    shownItem_.reset();
    // Drops a switch still pending, so that quick taps end on the last kind.
    showing_.Stop();
    if (!object().IsActive()) return ShowPacks(kind);

    selection_pop::Shrink(*offerArea);
    showing_ = Invoke(selection_pop::kBeatSeconds, [this, kind] { ShowPacks(kind); });
}

void DealsScreen::ShowPacks(BagStock::Kind num) {
    shownItem_ = num;
    dealBag->SetItem(num);
    selection_pop::Grow(*offerArea);
}

}  // namespace dunkora
