/*
 * Lays out the power-up shelf shown before a match: a help button, one tile for each power-up and
 * the start button, side by side in a row. One SelectPowerupsScreen on the shelf owns the
 * behaviour; the builders hand it the images, labels and buttons it works with, and bind clicks
 * back to it, with the slot's number where one is needed. It is therefore added before anything
 * that binds to it.
 */
#include "scenes/matchup/PowerupPicker.h"

#include <fmt/core.h>

#include "platform/animation/Animator.h"
#include "roster/powerups/SelectPowerupsScreen.h"
#include "scenes/kit/Kit.h"
#include "scenes/shared/CoachBox.h"
#include "scenes/shared/HintArrows.h"

namespace dunkora {
namespace {

constexpr Vec2 kSlotSize{262, 116};
constexpr float kTextLeft = 106;
/// Over the first slot's left end, clear of the hint arrows.
constexpr float kTagOffset = -528;

struct SlotLook {
    const char* icon;
    const char* name;
    const char* effect;
};

// The position here is the power-up's number: BuildSlot uses it for the slot, the hint arrow and
// both click handlers. The table needs at least Supplies::kNumPowerups entries, since BuildSlot
// reads it unchecked.
constexpr SlotLook kSlotLooks[] = {{"grip", "POWERUP GRIP", "POWERUP GRIP EFFECT"},
                                   {"chalk", "POWERUP CHALK", "POWERUP CHALK EFFECT"},
                                   {"protein", "POWERUP PROTEIN", "POWERUP PROTEIN EFFECT"}};

void BuildSlot(Object& row, SelectPowerupsScreen& picker, int n) {
    const SlotLook& look = kSlotLooks[n];
    auto& slot = picker.slots[n];
    auto tile = kit::Tile(row, fmt::format("PowerupButton{}", n), Bind(picker, &SelectPowerupsScreen::SelectItem, n))
                    .Sized(kSlotSize);
    slot.buttonImage = tile.plate;
    slot.animator = kit::Icon(tile.face, look.icon, 88).CentredOn(Anchor::Left, {56, 0}).Add<Animator>("nudge");
    kit::Label(tile.face, Term{look.name}, kit::kStrong).Anchored(Anchor::TopLeft, {kTextLeft, -14});
    kit::Label(tile.face, Term{look.effect}, kit::kStrong)
        .WithTextSize(20)
        .Coloured(kit::kGold)
        .Anchored(Anchor::TopLeft, {kTextLeft, -48});

    // Built blue and empty. The picker gets both the text and the Box behind it, so that it can
    // change the amount and its colour separately.
    auto stock = kit::Tag(tile.face, "", kit::kBlue).WithTextSize(22).Anchored(Anchor::BottomLeft, {4, 2});
    slot.amount = stock;
    slot.amountIcon = stock.object().Get<Box>();
    slot.checkMark = kit::Icon(tile.face, "check", 56).Named("CheckMark").CentredOn(Anchor::TopRight, {-14, -8});
    slot.getMoreButton =
        kit::TextButton(tile, Term{"GET MORE"}, kit::kGreen, Bind(picker, &SelectPowerupsScreen::GetMore, n))
            .Named(fmt::format("GetMoreButton{}", n))
            .Sized({156, 52})
            .Anchored(Anchor::BottomRight, {-6, -14});
    // Above the slots stands the user's name card, with a narrow gap.
    picker.hintArrows[n] = BuildShortHintArrow(tile, Anchor::Top);
}

}  // namespace

void BuildPowerupPicker(Object& shelf, Object& canvas, Object& matchup) {
    auto& picker = shelf.Add<SelectPowerupsScreen>();
    picker.matchup = matchup;
    picker.unselectedColor = kit::kCard;
    picker.selectedColor = kit::kGreen;
    picker.amountEmptyColor = kit::kRed;
    picker.coachMsgBox = BuildCoachBox(canvas);

    auto row = kit::Row(shelf).WithHeight(kSlotSize.y).At({0, 2});
    kit::IconButton(row, "help", Bind(picker, &SelectPowerupsScreen::ShowHelp)).Named("HelpButton");
    for (int n = 0; n < Supplies::kNumPowerups; ++n) BuildSlot(row, picker, n);

    auto start = kit::Primary(row, Term{"START MATCH"}, Bind(picker, &SelectPowerupsScreen::TryToStartMatch))
                     .WithIcon("play")
                     .Named("StartButton")
                     .Sized({300, kSlotSize.y});
    picker.startButtonImg = start.plate;
    // The last arrow belongs to the start button and the ones before it to the slots, so
    // hintArrows needs one place more than there are power-ups; otherwise this would overwrite the
    // last slot's arrow.
    picker.hintArrows.back() = BuildShortHintArrow(start, Anchor::Top, {-110, 0});

    kit::Tag(shelf, Term{"POWER-UPS"}, kit::kSlate).CentredOn(Anchor::Top, {kTagOffset, 0});
    picker.selectPowerupsMsg = kit::Tag(shelf, Term{"SELECT ALL POWER-UPS"}, kit::kRed).CentredOn(Anchor::Top);
}

}  // namespace dunkora
