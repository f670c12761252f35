/*
 * Builds the page on which a bag is opened: a table with the bag and three reward cards, a foot
 * with prompts and exits, and a dialog that offers one more bag. The `OpenBag` component on the
 * page's root is the hub: the builders store their widgets in it, and taps on the bag, flips of
 * cards and the DONE and one-more buttons call its methods. BUY in the dialog goes to the
 * `DealBag` instead.
 */
#include "platform/animation/Animator.h"
#include "presentation/effects/Confetti.h"
#include "roster/bags/DealBag.h"
#include "roster/bags/DealsScreen.h"
#include "roster/bags/OpenBag.h"
#include "scenes/main_menu/MainMenu.h"
#include "scenes/main_menu/MainMenuScene.h"
#include "scenes/main_menu/ShopWidgets.h"
#include "scenes/shared/HintArrows.h"

namespace dunkora {
namespace {

constexpr Vec2 kSize{1232, 600};
constexpr Vec2 kTableCentre{0, 64};
constexpr int kNumCards = 3;
constexpr float kCardSpacing = 330;
constexpr float kBagSize = 380;
constexpr int kNumSparks = 14;
constexpr int kConfettiPieces = 70;

/// A flash and a ring of stars, which the "Burst" clip blows up.
void BuildBlast(Object& table) {
    kit::Glow(table, 600).Named("Flash").Hidden();
    Object& sparks = table.AddChild("Sparks");
    sparks.SetActive(false);
    for (int i = 0; i < kNumSparks; ++i) {
        // A full turn in 14 steps is about 25.7 degrees apiece. Even steps are large stars at
        // radius 300, odd ones small stars at 220. `kNumSparks` must be even, or two large stars
        // would meet where the circle closes.
        const float angle = 2 * kPi * i / kNumSparks;
        const bool outer = i % 2 == 0;
        kit::Icon(sparks, "star", outer ? 44 : 30).At(Vec2(std::cos(angle), std::sin(angle)) * (outer ? 300.f : 220.f));
    }
}

void BuildTable(const MainMenu& menu, Object& content, OpenBag& page) {
    Object& table = content.AddChild("Table").At(kTableCentre);
    page.anim = table.Add<Animator>("bag");
    page.bagFills.emplace_back(kit::Glow(table, 760));
    kit::Sunburst(table, 720, kWhite.WithAlpha(0.6f));
    auto bag = kit::Icon(table, "bag_standard", kBagSize).Named("Bag");
    bag.Add<Button>(Bind(page, &OpenBag::BagOnClick));
    page.bag = bag;

    for (int i = 0; i < kNumCards; ++i) {
        // Offsets from the table's middle: with three cards, i - 1 times the spacing gives -330, 0
        // and 330. A card is 280 wide, so 50 is left between neighbours.
        Object& place = table.AddChild("Place").At({(i - (kNumCards - 1) / 2.f) * kCardSpacing, 0});
        BagCard& card = BuildRewardCard(place, "Card" + std::to_string(i));
        card.topNavBar = menu.topBar.nav;
        card.onFlipped = Bind(page, &OpenBag::CardFlipped);
        card.front->onEquipped = Bind(page, &OpenBag::ItemWasEquipped);
        page.cards.emplace_back(card);
    }
    BuildBlast(table);
}

void BuildFoot(const MainMenu& menu, Object& content, OpenBag& page) {
    Object& foot = content.AddChild("Foot").Docked(Edge::Bottom, 140);
    page.openPrompt = kit::Label(foot, Term{"TAP TO OPEN"}, kit::kTitle);
    // -kBagSize / 2 is -190, the bag's left edge, since the table is centred across the page; 280
    // lifts the arrow from the foot to about the bag's height.
    BuildHintArrow(page.openPrompt->AddChild("Target").At({-kBagSize / 2, 280}), Anchor::Left).SetActive(true);
    page.collectLabel = kit::Label(foot, Term{"TAP TO COLLECT"}, kit::kTitle);

    auto exits = kit::Row(foot, kit::kMargin);
    page.exits = exits;
    kit::Secondary(exits, Term{"DONE"}, Bind(page, &OpenBag::CloseButtonOnClick))
        .WithIcon("check")
        .Named("DoneButton")
        .WithWidth(280);
    kit::Secondary(exits, Term{"CUSTOMIZE"}, menu.GoTo(screenEnum::Customize)).WithIcon("jersey").WithWidth(300);

    auto more = kit::Tile(exits, "OneMoreButton", Bind(page, &OpenBag::BuyOneMoreOnClick), kit::kOrange);
    more.plate.glossy = true;
    page.buyOneMoreButton = more.Sized({400, 96});
    page.buyOneMoreButtonBag = kit::Icon(more.face, "bag_standard", 76).Anchored(Anchor::Left, {kit::kGap, 0});
    page.buyOneMoreButtonBagLabel = kit::Label(more.face, "", kit::kNumber).Stretched({100, 0, kit::kGap, 0});
    kit::Badge(more, Term{"BAG DISCOUNT"});
}

// The title and both prices start empty; the returned `Offer` holds the references through which
// they can be filled.
OpenBag::Offer BuildOffer(Object& parent, DealBag& dealBag) {
    auto dialog = kit::Dialog(parent, "OneMoreBagBox", "", {740, 440}).ClosedByBackKey();
    OpenBag::Offer offer{dialog, dialog.title};

    Object& left = dialog.body.AddChild("Picture").Docked(Edge::Left, 280);
    kit::Sunburst(left, 300);
    offer.picture = kit::Icon(left, "bag_standard", 210);

    auto terms = kit::Column(dialog.body, 12).Stretched({290, 0, 0, 0});
    offer.title = kit::Label(terms, "", kit::kHeading).WithTextSize(42);
    kit::Label(terms, Term{"ONE MORE BAG DESC"}).WithTextSize(22).Coloured(kit::kMuted);
    auto prices = kit::Row(terms, kit::kMargin);
    auto old = kit::Label(prices, "", kit::kNumber).WithTextSize(46).Coloured(kit::kMuted);
    // The stroke is a child of the old price's label, so it moves with the label and crosses the
    // figure out.
    old.object().AddChild("Stroke").Sized({76, 7}).Add<Box>(kit::kRed, 4).object().SetLocalRotation(18);
    offer.origPrice = old;
    kit::Icon(prices, "arrow_right", 44);
    offer.discountPrice = kit::Amount(prices, "gold", "", 88);

    auto row = kit::ButtonRow(dialog);
    kit::Secondary(row, Term{"NO THANKS"}, kit::Close(dialog));
    kit::Primary(row, Term{"BUY"}, Bind(dealBag, &DealBag::Buy, true)).Named("BuyOneMoreButton");
    return offer;
}

}  // namespace

void BuildOpenBagPage(MainMenu& menu, DealsScreen& deals) {
    Object& root = menu.Page(screenEnum::OpenBag);
    auto& page = root.Add<OpenBag>();
    page.tabChanger = menu.tabChanger;
    page.dealsScreen = deals;
    // Links both ways: the page knows the deals screen, and that screen's `DealBag` knows the
    // page. `deals.dealBag` is dereferenced here and again for the offer, so it must be set before
    // this is called.
    deals.dealBag->openBag = page;

    page.confetti = kit::Group(root, "Confetti").Add<Confetti>(kConfettiPieces).object();
    Object& content = root.AddChild("OpenBag").Sized(kSize);
    BuildTable(menu, content, page);
    BuildFoot(menu, content, page);
    // The dialog goes under `menu.dialogs` and not under the page, so that it lies in front of
    // both bars.
    page.buyOneMore = BuildOffer(menu.dialogs, *deals.dealBag);
}

}  // namespace dunkora
