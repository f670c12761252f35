/*
 * Builds the bar along the top: a back button and the team on the left, a title in the middle, and
 * the balances and settings on the right. What shows data is handed to one `TopNavBar`, while the
 * buttons are returned for the caller to wire. The title and the back and settings buttons start
 * hidden.
 */
#include "scenes/shared/TopBar.h"

#include "scenes/ads/AdScreens.h"
#include "scenes/kit/Kit.h"

namespace dunkora {
namespace {

constexpr float kItemHeight = 64;

void BuildTeamBlock(Object& row, TopNavBar& nav) {
    Object& block = row.AddChild("Team").Sized({290, kItemHeight});
    nav.teamName = kit::Label(block, "", kit::kStrong).Docked(Edge::Top, 34, {80, 0, 0, 0}).Aligned(Anchor::Left);
    nav.xpLevelBar = kit::Bar(block, kit::kBlue, {200, 24}).Anchored(Anchor::BottomLeft, {62, 4});
    auto star = kit::Icon(block, "xp", 78).Named("LevelStar").CentredOn(Anchor::Left, {36, 2});
    nav.xpLevelNum = kit::Label(star, "", kit::kStrong).Sized({44, 32}).At({0, -4});
}

// Holds references to what `BuildBalance` made. `root` is there so that the plus button can be
// added to the gold balance.
struct Balance {
    Object& root;
    Object& icon;
    Text& number;
};

// `roomAtRight` keeps the number clear of what follows it: gold leaves 62 for a plus button of 56.
Balance BuildBalance(Object& row, std::string_view currency, Color color, float width, float roomAtRight) {
    Object& root = row.AddChild("Balance").Sized({width, kItemHeight});
    auto well = kit::Well(root).Stretched({20, 9, 0, 9});
    well->color = kit::kInk;
    auto number =
        kit::Label(well, "", kit::kNumber).WithTextSize(28).Coloured(color).Stretched({44, 0, roomAtRight, 0});
    // The icon spans 0 to 60. The well starts at 20 and its number 44 further in, at 64, just past
    // the icon.
    return {root, kit::Icon(root, currency, 60).CentredOn(Anchor::Left, {30, 0}), *number};
}

}  // namespace

TopBar BuildTopBar(Object& canvas) {
    Object& root = canvas.AddChild("TopNavBar").Docked(Edge::Top, kit::kTopBarHeight);
    root.AddChild("Plate").Stretched({-12, -12, -12, 0}).Add<kit::Plate>(kit::kNavy, 6, 4).castsShadow = true;
    auto& nav = root.Add<TopNavBar>();
    nav.title = kit::Label(root, "", kit::kHeading).Sized({330, kItemHeight}).At({-30, 3}).Hidden();

    auto left = kit::Row(root).WithHeight(kItemHeight).Anchored(Anchor::Left, {kit::kGap, 3});
    auto back = kit::IconButton(left, "back", {}, kit::kBlue, kItemHeight).WithWidth(84).Named("BackButton").Hidden();
    BuildTeamBlock(left, nav);

    auto right = kit::Row(root).WithHeight(kItemHeight).Anchored(Anchor::Right, {-kit::kGap, 3});
    const Balance cash = BuildBalance(right, "cash", kit::kCashText, 184, kit::kGapSmall);
    const Balance gold = BuildBalance(right, "gold", kit::kGold, 200, 62);
    nav.cashIcon = cash.icon;
    nav.cashNum = cash.number;
    nav.goldIcon = gold.icon;
    nav.goldNum = gold.number;
    auto plus = kit::IconButton(gold.root, "plus", {}, kit::kGreen, 56).Named("PlusButton").Anchored(Anchor::Right);
    auto settings = kit::IconButton(right, "settings", {}, kit::kBlue, kItemHeight).Named("SettingsButton").Hidden();
    // Comes last, as it needs both the finished `nav` and the plus button.
    BuildGetGoldBox(canvas, nav, plus);
    return {nav, back, settings, plus};
}

}  // namespace dunkora
