/*
 * Builds the starter's card and the backup's card, one above the other, in the column beside the
 * bracket. A card has a filled column and a vacant column in the same place, meant to be shown in
 * turn, and the builders put the widgets for each state into them. References to those widgets go
 * into the LineupCard and the TournamentView, and the labels for name and numbers start empty for
 * other code to fill. BuildCard has to set isBackup before it calls BuildPlayer, which picks
 * words, object names and array places by it.
 */
#include "career/bracket/AbilityReqBox.h"
#include "career/bracket/LineupCard.h"
#include "career/bracket/TournamentView.h"
#include "scenes/figure/Heads.h"
#include "scenes/main_menu/tour/TourPanels.h"

namespace dunkora {
namespace {

constexpr float kCardGap = 12;
// 296 - 28 = 268, which leaves 28 of the column's width for the card's own edges.
constexpr float kInnerWidth = kPlayButtonSize.x - 28;
constexpr float kButtonHeight = 58;
constexpr float kPortraitWidth = 108;

/// It lies over the player's ability.
AbilityReqBox& BuildRequirement(Object& parent) {
    auto row = kit::Row(parent, 6).Named("AbilityReqBox").Stretched();
    auto& plate = row.Add<Box>(kit::kRed, 14);
    plate.borderWidth = 3;
    plate.borderColor = kit::kInk;
    auto& box = row.Add<AbilityReqBox>();
    box.currentText = kit::Label(row, "", kit::kNumber).WithTextSize(24);
    kit::Label(row, Term{"ABILITY NEEDED"}, kit::kStrong).WithTextSize(15);
    box.reqText = kit::Label(row, "", kit::kNumber).WithTextSize(24).Coloured(kit::kGold);
    return box;
}

Object& BuildFootButton(Object& parent, const char* name, const char* term, const char* icon, kit::Action action) {
    return kit::Secondary(parent, Term{term}, std::move(action))
        .WithIcon(icon)
        .Named(name)
        .Sized({kInnerWidth, kButtonHeight});
}

/// The room above a card's button.
Object& UpperPart(Object& parent) {
    return parent.AddChild("Upper").Sized({kInnerWidth, 100});
}

void BuildPlayer(Object& parent, LineupCard& card, TournamentView& view) {
    Object& upper = UpperPart(parent);
    Object& portrait = upper.AddChild("Portrait").Docked(Edge::Left, kPortraitWidth);
    kit::Glow(portrait, 130, kit::kBlue.WithAlpha(0.7f));
    card.head = BuildMenuHead(portrait.AddChild("Head").Sized({128, 128}).At({-2, -4}));

    // Both anchors lie on the middle line of the upper part, so the insets of -48 open a band 96
    // high around it. From its top the caption takes 0 to 22, the name 21 to 51 and the ability 54
    // to 96.
    Object& facts = upper.AddChild("Facts").Spanning(Anchor::Left, Anchor::Right, {kPortraitWidth, -48, 0, -48});
    kit::Label(facts, Term{card.isBackup ? "BACKUP" : "STARTER"}, kit::kCaption).WithTextSize(17).Docked(Edge::Top, 22);
    card.fullName = kit::Label(facts, "", kit::kStrong).WithTextSize(23).Docked(Edge::Top, 30, {0, 21, 0, 0});
    Object& ability = facts.AddChild("Ability").Docked(Edge::Bottom, 42);
    card.ability = kit::Amount(ability, "ball", "", 38);

    // The starter is 0 and the backup 1 in both arrays, the same order as in lineupCards.
    const int index = card.isBackup ? 1 : 0;
    view.abilityReqBoxes[index] = BuildRequirement(ability);
    view.upgradeButtons[index] = BuildFootButton(parent, card.isBackup ? "UpgradeBackupButton" : "UpgradeStarterButton",
                                                 "UPGRADE", "upgrade", Bind(card, &LineupCard::GoToUpgradeScreen));
}

void BuildVacancy(MainMenu& menu, Object& parent) {
    auto row = kit::Row(UpperPart(parent), kit::kGapSmall);
    kit::Icon(row, "player", 76);
    kit::Paragraph(row, Term{"NO STARTER YET"}, 160, kit::kStrong).WithTextSize(23);
    BuildFootButton(parent, "SignStarterButton", "SIGN A STARTER", "plus", menu.GoTo(tabEnum::Players));
}

LineupCard& BuildCard(MainMenu& menu, Object& panel, TournamentView& view, bool isBackup) {
    auto& card = panel.Add<LineupCard>();
    card.isBackup = isBackup;
    card.filled = kit::Column(panel, 4).Named("Filled").At({0, 4});
    card.vacant = kit::Column(panel, 4).Named("Vacant").At({0, 4});
    BuildPlayer(*card.filled, card, view);
    // The backup's vacant column is left empty, but card.vacant is set for either card.
    if (!isBackup) BuildVacancy(menu, *card.vacant);
    return card;
}

}  // namespace

void BuildLineup(MainMenu& menu, Object& column, TournamentView& view) {
    // Each card stops 6 short of the column's middle, and together that makes the gap of 12.
    auto starter = kit::Panel(column, "StarterCard").Spanning(Anchor::Left, Anchor::TopRight, {0, 0, 0, kCardGap / 2});
    auto backup = kit::Panel(column, "BackupCard").Spanning(Anchor::BottomLeft, Anchor::Right, {0, kCardGap / 2, 0, 0});
    // The starter has to come first, because BuildTourTab hangs the coach's arrow for the starter
    // on lineupCards.front().
    view.lineupCards = {BuildCard(menu, starter, view, false), BuildCard(menu, backup, view, true)};
}

}  // namespace dunkora
