/*
 * Builds the frame that the menu's pages are put into: backdrops, an empty hidden root for each
 * tab and page, the bars and a layer for dialogs. TabChanger holds the roots, and the bars are
 * wired to it once the MainMenu that carries them all exists. Page builders then fetch their root
 * with Tab or Page and get click actions from GoTo. Those actions run through button components
 * that sit on the changer's object.
 */
#include "scenes/main_menu/MainMenu.h"

#include "core/menu/NavigationButtons.h"
#include "platform/animation/Tween.h"
#include "scenes/kit/Kit.h"
#include "scenes/shared/ExitDialog.h"

namespace dunkora {
namespace {

constexpr float kBarSlideSeconds = 0.25f;

struct TabLook {
    const char* name;
    const char* icon;
    const char* term;
};

// The position is the tab's number: it is cast to tabEnum for the button's action and indexes the
// changer's tabs, so the order has to match the enum. Too few entries would still compile and
// leave null names.
constexpr std::array<TabLook, TabChanger::kNumTabs> kTabs{{
    {"Home", "tab_home", "HOME"},
    {"Players", "tab_players", "PLAYERS"},
    {"Supplies", "tab_supplies", "SUPPLIES"},
    {"Deals", "tab_deals", "DEALS"},
    {"TwoPlayer", "tab_two_player", "2 PLAYERS"},
    {"Tour", "tab_tour", "TOUR"},
}};

// Ordered as screenEnum is, since Page finds a root by the enum's value.
constexpr std::array<const char*, TabChanger::kNumScreens> kPageNames{"Stats",   "Settings",    "Customize", "Upgrade",
                                                                      "Credits", "TeamDetails", "Players",   "OpenBag"};

/// Runs an action whenever its object is shown.
class WhenShown final : public Component {
public:
    // The action is stored during construction, so it is ready even if OnEnable follows as soon as
    // the component is added.
    explicit WhenShown(kit::Action action) : action_(std::move(action)) {}

private:
    void OnEnable() override { action_(); }

    kit::Action action_;
};

// Leaves the top bar's height free. Tabs pass the bottom bar's height as `bottomInset`, while
// pages pass 0 and reach down to the canvas edge.
Object& HiddenRoot(Object& canvas, const std::string& name, float bottomInset) {
    Object& root = canvas.AddChild(name).Stretched({0, kit::kTopBarHeight, 0, bottomInset});
    root.SetActive(false);
    return root;
}

void BuildTabButton(MainMenu& menu, Object& row, int index) {
    const TabLook& look = kTabs[index];
    auto tile = kit::Tile(row, std::string("Tab") + look.name, menu.GoTo(tabEnum(index))).WithHeight(88);
    // The icon's middle lies 16 below the top edge and half its size is 35, so it rises 19 above
    // the tile.
    kit::Icon(tile.face, look.icon, 70).CentredOn(Anchor::Top, {0, -16});
    kit::Label(tile.face, Term{look.term}, kit::kStrong).WithTextSize(21).Docked(Edge::Bottom, 28, {8, 0, 8, 4});
    menu.tabChanger.tabButtonImages[index] = tile.plate;
    menu.tabButtons[index] = tile;
}

void BuildBottomBar(MainMenu& menu) {
    // The visible bar is a child of the changer's object, so it can be hidden without disabling
    // the changer or the button components beside it.
    Object& content = kit::Group(menu.tabChanger.object(), "Content");
    // Reaches 12 beyond the bar at the left, right and bottom, so that only the plate's top edge
    // is seen.
    content.AddChild("Plate").Stretched({-12, 0, -12, -12}).Add<kit::Plate>(kit::kWell, 6, 0);
    // Each time the bar is shown it is first put 104 lower, its own height, and then slides back
    // to its place. The captured reference stays good because the component lives on that same
    // object.
    content.Add<WhenShown>([&content] {
        Tween::MoveLocal(content.At({0, -kit::kBottomBarHeight}), {}, kBarSlideSeconds).With(Ease::OutCubic).Unscaled();
    });

    auto row = kit::Row(content, kit::kGapSmall).Stretched({kit::kGap, 6, kit::kGap, 0}).Shared();
    for (int i = 0; i < TabChanger::kNumTabs; ++i) BuildTabButton(menu, row, i);
    menu.tabChanger.bottomNavBarContent = content;
    menu.tabChanger.tabButtonImageSelectedColor = kit::kOrange;
    menu.tabChanger.tabButtonImageUnselectedColor = kit::kCard;
}

void WireTopBar(const MainMenu& menu) {
    auto& back = menu.topBar.backButton.Add<BackButton>();
    back.tabChanger = menu.tabChanger;
    menu.topBar.backButton->onClick = Bind(back, &BackButton::OnClick);
    menu.topBar.settingsButton->onClick = menu.GoTo(screenEnum::Settings);

    menu.tabChanger.topNavBar = menu.topBar.nav;
    menu.tabChanger.topNavBackButton = menu.topBar.backButton;
    menu.tabChanger.topNavSettingsButton = menu.topBar.settingsButton;
}

}  // namespace

MainMenu BuildMenuFrame() {
    Object& canvas = kit::ScreenCanvas();
    Object& content = kit::Group(canvas, "Content");
    // The changer comes before the roots because the loops below store them in it.
    auto& changer = canvas.AddChild("BottomNavBar").Docked(Edge::Bottom, kit::kBottomBarHeight).Add<TabChanger>();
    changer.backgrounds = {kit::Backdrop(content, kit::Scenery::Hall), kit::Backdrop(content, kit::Scenery::Showcase)};
    for (int i = 0; i < TabChanger::kNumTabs; ++i)
        changer.tabs[i] = HiddenRoot(content, std::string("Tab_") + kTabs[i].name, kit::kBottomBarHeight);
    for (int i = 0; i < TabChanger::kNumScreens; ++i)
        changer.screens[i] = HiddenRoot(content, std::string("Screen_") + kPageNames[i], 0);

    const TopBar topBar = BuildTopBar(canvas);
    Object& dialogs = kit::Group(canvas, "Dialogs");
    // The tab buttons are not set yet at this point. BuildBottomBar fills them in, so TabButtonOf
    // works only after that.
    MainMenu menu{canvas, changer, topBar, dialogs, BuildExitDialog(dialogs)};
    WireTopBar(menu);
    BuildBottomBar(menu);
    return menu;
}

Object& MainMenu::Tab(tabEnum tab) const {
    // A value outside the range throws here instead of reading past the end.
    return *tabChanger.tabs.at(static_cast<int>(tab));
}

Object& MainMenu::Page(screenEnum page) const {
    return *tabChanger.screens.at(static_cast<int>(page));
}

Object& MainMenu::Page(screenEnum page, std::string_view titleTerm) const {
    // The root starts hidden, so the title is set when the page is shown, not while it is built.
    // The term is copied into a string because the action outlives the view. Call this once for a
    // page, as each call adds another component.
    return Page(page).Add<WhenShown>(Bind(topBar.nav, &TopNavBar::SetTitleTerm, std::string(titleTerm))).object();
}

Object& MainMenu::TabButtonOf(tabEnum tab) const {
    return *tabButtons.at(static_cast<int>(tab));
}

// Each call adds a component that keeps the destination, and the action only calls its OnClick.
// Ask for an action while building and keep it; asking anew on every click would pile up
// components.
kit::Action MainMenu::GoTo(tabEnum tab, int subSection, backAction back) const {
    auto& button = tabChanger.object().Add<TabButton>();
    button.tabChanger = tabChanger;
    button.tabType = tab;
    button.subSection = subSection;
    button.backActionType = back;
    return Bind(button, &TabButton::OnClick);
}

// Works as the one above, with a ScreenButton that holds a page in place of a tab and its
// subsection.
kit::Action MainMenu::GoTo(screenEnum page, backAction back) const {
    auto& button = tabChanger.object().Add<ScreenButton>();
    button.tabChanger = tabChanger;
    button.screenType = page;
    button.backActionType = back;
    return Bind(button, &ScreenButton::OnClick);
}

}  // namespace dunkora
