/*
 * Builds the Deals tab: a row of buttons for the kinds of bag above a single offer, with the bag
 * and its action on the left and example cards on the right. There is one DealBag for all kinds; a
 * kind button tells DealsScreen which was picked, and the screen holds the bag. The builders below
 * create the labels, buttons and pictures and store references to them in these two components.
 */
#include "roster/bags/BagKinds.h"
#include "roster/bags/DealBag.h"
#include "roster/bags/DealsScreen.h"
#include "roster/bags/NumBagsIcon.h"
#include "scenes/main_menu/MainMenu.h"
#include "scenes/main_menu/MainMenuScene.h"
#include "scenes/main_menu/ShopWidgets.h"

namespace dunkora {
namespace {

constexpr float kStageWidth = 420;
constexpr Vec2 kActionSize{340, 84};
constexpr int kNumExamples = 3;
constexpr float kExampleScale = 0.72f;
constexpr float kExampleSpacing = 232;
constexpr float kExampleStagger = 0.15f;

void BuildKindButtons(Object& row, DealsScreen& screen) {
    auto& buttons = row.Add<TabDisplayer>();
    buttons.activeColor = kit::kOrange;
    buttons.notActiveColor = kit::kCard;
    // The click carries the stock number itself, whereas `tabImages` takes the plates in the order
    // of this list. Each number listed here also needs its entry in `kBagKinds`.
    for (const auto num : {BagStock::STANDARD, BagStock::PREMIUM, BagStock::DAILY}) {
        const BagKind& kind = kBagKinds[num];
        auto button = KindButton(row, kind.icon, kind.titleTerm, 48, Bind(screen, &DealsScreen::TypeOnClick, num));
        kit::CountBadgeOf<NumBagsIcon>(button.Named("BagKind" + std::to_string(num)), num);
        buttons.tabImages.emplace_back(button.plate);
    }
    screen.typeButtons = buttons;
}

// The open button, the buy button and the countdown each stretch over the same place, so they
// would cover one another if shown together. DealBag gets a reference to each.
void BuildActions(Object& place, DealBag& bag) {
    auto open = kit::Primary(place, Term{"OPEN"}, Bind(bag, &DealBag::Buy, false)).Named("OpenBagButton").Stretched();
    bag.openButton = open;
    bag.numBagsIcon = kit::CountBadgeOf<NumBagsIcon>(open);

    auto buy = kit::TextButton(place, Term{"BUY"}, kit::kGreen, Bind(bag, &DealBag::Buy, false));
    bag.buyButton = buy.Named("BuyBagButton").Stretched();
    bag.price = buy.AddPrice("gold");
    // The icon is looked up among the children of the button's content, so AddPrice has to come
    // first. Another image put there earlier could be found in its stead.
    bag.priceIcon = buy.content.GetInChildren<Image>();

    auto wait = kit::Well(place, "Countdown").Stretched();
    bag.countdown = wait;
    // A column, so that the caption stands in the middle when the clock is hidden.
    auto lines = kit::Column(wait, 4).Stretched();
    bag.countdownCaption = kit::Label(lines, "", kit::kCaption).Sized({kActionSize.x - 24, 26});
    bag.timer = kit::Countdown(lines, bag.object(), 44);
}

void BuildStage(Object& offer, DealBag& bag) {
    auto stage = kit::Card(offer, "Stage").Docked(Edge::Left, kStageWidth, {20, 20, 0, 26});
    bag.bagFill = stage;
    auto window = kit::Well(stage).Stretched({10, 10, 10, 16});
    kit::Sunburst(window, 320, kWhite.WithAlpha(0.7f)).At({0, 30});
    bag.picture = kit::Icon(window, "bag_standard", 228).At({0, 50});
    BuildActions(window.object().AddChild("Action").Sized(kActionSize).Anchored(Anchor::Bottom, {0, 14}), bag);
}

void BuildExamples(Object& offer, DealBag& bag) {
    Object& side = offer.AddChild("Contents").Stretched({kStageWidth + 44, 12, kit::kMargin, 26});
    bag.title = kit::Label(side, "", kit::kHeading).Docked(Edge::Top, 48);
    // The top inset equals the title's height of 48, which puts the description directly beneath
    // it.
    bag.desc = kit::Label(side, "").WithTextSize(22).Coloured(kit::kMuted).Docked(Edge::Top, 28, {0, 48, 0, 0});
    for (int i = 0; i < kNumExamples; ++i) {
        BagCard& card = BuildExampleCard(side);
        // Centres the row on the parent: with three cards the offsets are -232, 0 and 232.
        // Dividing by 2.f keeps an even number centred too, as four cards would start at -1.5
        // spacings.
        card.object().Scaled(kExampleScale).At({(i - (kNumExamples - 1) / 2.f) * kExampleSpacing, -42});
        // The head start falls from left to right, 0.45, 0.3 and 0.15 seconds, so no two examples
        // are in step.
        card.exampleHeadStart = (kNumExamples - i) * kExampleStagger;
        bag.exampleCards.emplace_back(card);
    }
}

}  // namespace

// Needs a menu whose frame is complete, as it uses the top bar and the tab buttons.
// BuildExchangeBox has to run earlier as well, because it is what sets `menu.exchangeBox`.
void BuildDealsTab(MainMenu& menu) {
    const ShopFrame shop = BuildShopFrame(menu.Tab(tabEnum::Deals));
    auto& screen = shop.root.Add<DealsScreen>();
    BuildKindButtons(shop.kinds, screen);

    Object& offer = kit::Group(shop.panel, "Offer");
    auto& bag = offer.Add<DealBag>();
    bag.tabChanger = menu.tabChanger;
    bag.topNavBar = menu.topBar.nav;
    bag.currencyExchangeBox = menu.exchangeBox;
    BuildStage(offer, bag);
    BuildExamples(offer, bag);
    screen.offerArea = offer;
    screen.dealBag = bag;

    kit::CountBadgeOf<NumBagsIcon>(menu.TabButtonOf(tabEnum::Deals));
    // Comes last, so that the screen is passed on with its bag and offer already set.
    BuildOpenBagPage(menu, screen);
}

}  // namespace dunkora
