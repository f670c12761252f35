/*
 * Shows the owned items of one kind in a scrolling grid that reuses a fixed set of slots. SetType
 * loads the list and resets the scroll, Refresh marks the slots stale, and FillSlots, which also
 * runs on each update, refills those whose place has changed. Opening the page also clears the
 * mark that CustomizeButton shows.
 */
#include "roster/bags/CustomItemDisplay.h"

#include <fmt/core.h>

#include "core/audio/GameSounds.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/widgets/TabDisplayer.h"
#include "platform/scene/Services.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "presentation/look/PlayerVisual.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/bags/CardFace.h"
#include "roster/model/CustomItems.h"
#include "roster/model/Players.h"

namespace dunkora {
namespace {

/// Kept ready above and below the window, because the list scrolls later in the frame than the slots are filled.
constexpr int kSpareRows = 1;
/// A window that rests between rows shows parts of one more.
constexpr int kSlotRows = CustomItemDisplay::kMinRows + 1 + 2 * kSpareRows;
// Six rows of five make 30 slots, however long the list.
constexpr int kNumSlots = kSlotRows * CustomItemDisplay::kColumns;

struct RememberedKind {
    int type = CustomItems::BALL;
};

}  // namespace

int& CustomItemDisplay::CurrentItemType() {
    return PerLaunch<RememberedKind>().type;
}

void CustomItemDisplay::OnEnable() {
    PlayerPrefsHelper::SetInt(prefs::kNewCustomItem, 0, kLocalOnly);
    PlayerPrefsHelper::SetInt(prefs::kShowedCustomizeScreen, 1, kLocalOnly);
    // The slots must exist before SetType, whose refresh indexes them.
    if (slots_.empty()) MakeSlots();
    SetType(CurrentItemType());
}

void CustomItemDisplay::MakeSlots() {
    for (int i = 0; i < kNumSlots; ++i) {
        Object& root = Scene::Instantiate(slotTemplate, {}, &scrollRect->Content());
        slots_.push_back({root, root.GetInChildren<CardFace>()});
        slots_.back().face->onEquipped = Bind(*this, &CustomItemDisplay::Refresh);
    }
}

void CustomItemDisplay::TypeOnClick(int type) {
    GameSounds::instance->Play_select();
    SetType(type);
}

void CustomItemDisplay::SetType(int type) {
    CurrentItemType() = type;
    // Set first, because the number of rows is worked out from it.
    owned_ = CustomItems::instance->GetOwnedItems(type);
    ownedCount->SetText(fmt::format("{} / {}", owned_.size(), CustomItems::instance->GetItems(type).size()));
    scrollRect->Content().WithHeight(slotSpacing.y * NumRows());
    scrollRect->SetNormalizedPosition(Anchor::TopLeft);
    tabDisplayer->SetActiveTab(type);
    Refresh();
}

void CustomItemDisplay::Refresh() {
    model->SetVisual(Players::GetActiveStarter(false), CharacterSprites::Get(), *CustomItems::instance, 0);
    // Forces a refill: a slot that keeps its place would otherwise be skipped and go on showing
    // the old item or equip state.
    for (Slot& slot : slots_) slot.place = -1;
    FillSlots();
}

int CustomItemDisplay::NumRows() const {
    // 17 items give 17 / 5 + 1 = 4 rows; 7 items give 2, raised to 3.
    return std::max(kMinRows, static_cast<int>(owned_.size()) / kColumns + 1);
}

// Thirty places in a row hit every slot once through the remainder. When the first row goes from 0
// to 1, places 0 to 29 become 5 to 34: 30 to 34 take over slots 0 to 4, and the other slots stay
// as they are.
void CustomItemDisplay::FillSlots() {
    const int firstRow = std::max(static_cast<int>(scrollRect->Offset().y / slotSpacing.y) - kSpareRows, 0);
    for (int place = firstRow * kColumns; place < firstRow * kColumns + kNumSlots; ++place)
        if (Slot& slot = slots_[place % kNumSlots]; slot.place != place) Fill(slot, place);
}

void CustomItemDisplay::Fill(Slot& slot, int place) const {
    const int row = place / kColumns;
    slot.place = place;
    slot.root->SetActive(row < NumRows());
    slot.root->PlaceCentre(slotSpacing * Vec2(place % kColumns + 0.5f, -(row + 0.5f)));

    const bool holdsItem = place < std::ssize(owned_);
    slot.face->object().SetActive(holdsItem);
    if (holdsItem) slot.face->SetToItem(*owned_[place]);
}

void CustomizeButton::OnEnable() {
    newIcon->SetActive(PlayerPrefsHelper::GetInt(prefs::kNewCustomItem) > 0 &&
                       PlayerPrefsHelper::GetInt(prefs::kShowedCustomizeScreen) == 0);
}

}  // namespace dunkora
