/*
 * Builds the frame and the cards that the shop's tabs and pages share. A bag card has a back and a
 * front and starts face down; a wardrobe card is a single face. Both get their faces from the same
 * helpers, which create the widgets and store references to them in the `CardFace`, whose method
 * the equip button then calls.
 */
#include "scenes/main_menu/ShopWidgets.h"

#include "presentation/effects/Heap.h"
#include "scenes/figure/ItemPicture.h"

namespace dunkora {
namespace {

constexpr Vec2 kShopSize{1232, 492};
constexpr float kKindsHeight = 80;
constexpr Color kRareCard = Color::Hex(0xf5a31a);
constexpr float kCardRadius = 26;

CardFace& AddFace(const kit::Widget<kit::Plate>& card) {
    auto& face = card.Add<CardFace>();
    face.plate = card;
    face.plainColor = kit::kSlate;
    face.premiumColor = kit::kPurple;
    face.rareColor = kRareCard;
    return face;
}

/// A pale spotlight, on which items of any colour stand out.
Object& AddStage(CardFace& face, Insets insets) {
    auto stage = kit::Well(face.object(), "Stage").Stretched(insets);
    stage->color = kWhite.WithAlpha(0.55f);
    stage->bottomColor = kWhite.WithAlpha(0.2f);
    return stage;
}

void AddMarks(CardFace& face, Object& stage, float size) {
    face.premiumIcon = kit::Icon(stage, "crown", size).Anchored(Anchor::TopLeft, {2, 0});
    // The tag is scaled against a mark size of 48: 56 on a bag card gives about 1.17, 34 on a
    // wardrobe card about 0.71.
    face.rareIcon = kit::Tag(stage, Term{"RARE"}, kit::kRed).Anchored(Anchor::TopRight, {-2, -2}).Scaled(size / 48);
}

// The button and the ACTIVE mark are docked to the same rectangle, so they would overlap if shown
// together. The face keeps references to both, and to the button's label, which starts empty.
void AddEquipButton(CardFace& face, float height, Insets insets) {
    auto button = kit::Secondary(face.object(), "", Bind(face, &CardFace::ActivateOnClick));
    face.activateButton = button.Named("EquipButton").Docked(Edge::Bottom, height, insets);
    face.activateButtonText = button.label;
    auto active = kit::Well(face.object(), "Active").Docked(Edge::Bottom, height, insets);
    kit::Amount(active, "check", Term{"ACTIVE"}, height * 0.66f).icon.color = kit::kCashText;
    face.activeLabel = active;
}

CardFace& BuildFront(Object& body) {
    auto card = kit::Card(body, "Front").Stretched();
    card->radius = kCardRadius;
    card->castsShadow = true;
    CardFace& face = AddFace(card);
    face.title = kit::Label(card, "", kit::kHeading).WithTextSize(34).Docked(Edge::Top, 48, Insets::All(12));

    // Leaves 66 at the top, where the title ends at 12 + 48 = 60, and 102 at the bottom, where the
    // amount reaches 20 + 72 = 92. A reward card's equip button takes that same bottom strip.
    Object& stage = AddStage(face, {16, 66, 16, 102});
    kit::Sunburst(stage, 230, kWhite);
    face.heap = stage.AddChild("Heap").Sized({150, 150}).Add<Heap>();
    face.customItemVisual = BuildItemPicture(stage.AddChild("Item").Sized({176, 176}));
    AddMarks(face, stage, 56);
    face.amountText = kit::Label(card, "", kit::kNumber).WithTextSize(54).Docked(Edge::Bottom, 72, Insets::All(20));
    return face;
}

Object& BuildBack(Object& body) {
    auto back = kit::Card(body, "Back", kit::kOrange).Stretched();
    back->radius = kCardRadius;
    back->castsShadow = true;
    auto field = kit::Well(back, "Field").Stretched({16, 16, 16, 22});
    field->color = kit::kCard;
    field->bottomColor = kit::kNavy;
    field->borderWidth = 4;
    field->borderColor = kit::kGold;
    // The field covers most of the back; without this it would take the clicks meant for the
    // button that `BuildRewardCard` puts on the back.
    field->blocksPointer = false;
    kit::Sunburst(field, 260);
    kit::Icon(field, "ball", 156);
    kit::Label(field, "?", kit::kTitle).WithTextSize(104).At({0, 4});
    // Each star is moved from its corner towards the centre, so one expression insets all four.
    for (const Vec2& corner : {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomLeft, Anchor::BottomRight})
        kit::Icon(field, "star", 36).Anchored(corner, (Anchor::Centre - corner) * 28.f);
    return back;
}

BagCard& BuildBagCard(Object& parent) {
    auto& card = parent.AddChild("BagCard").Sized(kBagCardSize).Add<BagCard>();
    card.body = kit::Group(card.object(), "Body");
    card.back = BuildBack(*card.body);
    card.front = BuildFront(*card.body);
    card.front->object().SetActive(false);
    return card;
}

}  // namespace

ShopFrame BuildShopFrame(Object& tab) {
    Object& root = tab.AddChild("Shop").Sized(kShopSize).At({0, 4});
    // The panel starts 80 + 12 = 92 from the top, which leaves it 400 of the shop's 492.
    return {root, kit::Row(root, kit::kGapSmall).Docked(Edge::Top, kKindsHeight).Shared(),
            kit::Panel(root).Stretched({0, kKindsHeight + 12, 0, 0})};
}

kit::TileWidget KindButton(Object& row, std::string_view icon, std::string_view term, float roomAtRight,
                           kit::Action action) {
    auto tile = kit::Tile(row, "Kind", std::move(action)).WithHeight(kKindsHeight);
    kit::Icon(tile.face, icon, 60).Anchored(Anchor::Left, {12, 0});
    kit::Label(tile.face, Term{term}, kit::kNumber).WithTextSize(30).Stretched({76, 0, roomAtRight, 0});
    return tile;
}

BagCard& BuildExampleCard(Object& parent) {
    BagCard& card = BuildBagCard(parent);
    card.isExampleCard = true;
    return card;
}

BagCard& BuildRewardCard(Object& parent, std::string name) {
    BagCard& card = BuildBagCard(parent);
    card.back->name = std::move(name);
    // The look lights the plate in any state but Normal. It captures the plate by reference, which
    // works because the button and the plate sit on the same object.
    card.back->Add<Button>(Bind(card, &BagCard::BackOnClick)).look =
        [&back = *card.back->Get<kit::Plate>()](ButtonState state) { back.lit = state != ButtonState::Normal; };
    card.goldCollection = kit::CollectedReward("gold");
    card.cashCollection = kit::CollectedReward("cash");
    AddEquipButton(*card.front, 72, Insets::Sides(16, 20));
    return card;
}

// Builds no title, heap or amount, so those references stay unset on this face; code that handles
// both kinds of card must allow for that.
CardFace& BuildWardrobeCard(Object& parent) {
    CardFace& face = AddFace(kit::Card(parent).Stretched());
    Object& stage = AddStage(face, {8, 8, 8, 64});
    face.customItemVisual = BuildItemPicture(stage.AddChild("Item").Sized({88, 88}));
    AddMarks(face, stage, 34);
    AddEquipButton(face, 48, Insets::Sides(8, 12));
    return face;
}

}  // namespace dunkora
