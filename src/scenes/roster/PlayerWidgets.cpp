/*
 * Builds the reusable parts of a player's panel: figure, stars, ability, stat rows, upgrade button
 * and vacancy picture. Except for the vacancy, a builder stores references to what it made in the
 * given PlayerDetails and returns the outer widget for the caller to place. Calling the same
 * builder twice with the same details replaces the earlier references, so a panel takes one of
 * each part.
 */
#include "scenes/roster/PlayerWidgets.h"

#include "roster/players/PlayerStatsDisplay.h"
#include "roster/players/StarRating.h"
#include "scenes/figure/Showcase.h"

namespace dunkora {
namespace {

constexpr float kNamedRowHeight = 50;

PlayerStatsDisplay::Row BuildStatRow(Object& column, const StatLook& look, Vec2 size) {
    // From a height of 50 the name goes above the bar; below that, icon, bar and value share one
    // line. A 53-high row gets its name, a 36-high row does not.
    const bool named = size.y >= kNamedRowHeight;
    const float iconSize = std::min(size.y, 46.f);
    Object& row = column.AddChild(look.term).Sized(size);
    kit::Icon(row, look.icon, iconSize).Anchored(Anchor::Left);

    const float indent = iconSize + 6;
    auto value = kit::Label(row, "", kit::kNumber).Aligned(Anchor::Right);
    auto bar = kit::Bar(row, look.color);
    bar->previewColor = look.color.WithAlpha(0.32f);
    if (named) {
        kit::Label(row, Term{look.term}, kit::kCaption)
            .Docked(Edge::Top, 28, {indent + 4, 0, 44, 0})
            .Aligned(Anchor::Left);
        value.WithTextSize(28).Sized({48, 30}).Anchored(Anchor::TopRight, {-4, 2});
        bar.Docked(Edge::Bottom, 22, {indent, 0, 0, 2});
    } else {
        value.WithTextSize(24).Sized({34, size.y}).Anchored(Anchor::Right);
        // In a 164 by 36 row the icon is 36 and the indent 42, so the bar is 164 - 42 - 36 = 86
        // wide. The 36 left at the right hold the value, which is 34 wide.
        bar.Sized({size.x - indent - 36, 20}).Anchored(Anchor::Left, {indent, 0});
    }
    return {value, bar};
}

}  // namespace

Object& AddFigure(Object& parent, PlayerDetails& details, float height) {
    Object& stand = parent.AddChild("Stand");
    const Figure figure = BuildShowcaseFigure(stand, height, kit::kBlue.WithAlpha(0.4f));
    // Just x is kept as the scale, which is enough as long as the figure is scaled evenly.
    details.defaultScale = figure.root.LocalScale().x;
    details.playerVisual = figure.visual;
    details.playerVisualAnim = figure.animator;
    details.playerVisualHead = figure.head;
    details.playerVisualBall = figure.ball;
    return stand;
}

kit::LayoutWidget AddStars(Object& parent, PlayerDetails& details, float height) {
    auto row = kit::Row(parent, 0).Named("Stars").WithHeight(height);
    auto& rating = row.Add<StarRating>();
    // The full star is a child of the empty one, and `starIcons` keeps the full one, so hiding it
    // uncovers the empty star behind.
    for (auto& icon : rating.starIcons) icon = kit::Icon(kit::Icon(row, "star_empty", height), "star", height);
    // A compact form of the rating, one star with a number. The same widget supplies both the icon
    // and the text.
    auto number = kit::Amount(row, "star", "", height).Hidden();
    rating.starIcon = number;
    rating.starValue = number;
    details.stars = rating;
    return row;
}

kit::LayoutWidget AddAbility(Object& parent, PlayerDetails& details, float height) {
    auto row = kit::Row(parent, height / 12).Named("Ability").WithHeight(height);
    kit::Icon(row, "ball", height * 0.86f);
    details.bballValue = kit::Label(row, "", kit::kNumber).WithTextSize(height * 0.8f);
    // The maximum is set at 0.45 of the height but not below 19: a height of 38 would give 17.1
    // and gets 19, while 54 gives 24.3.
    details.bballMaxValue = kit::Label(row, "", kit::kCaption).WithTextSize(std::max(height * 0.45f, 19.f));
    return row;
}

kit::LayoutWidget AddStatRows(Object& parent, PlayerDetails& details, Vec2 rowSize) {
    auto column = kit::Column(parent, rowSize.y / 7).Named("Stats");
    auto& display = column.Add<PlayerStatsDisplay>();
    // The stat id indexes the looks and the display's rows alike, so the order of `kStatLooks`
    // decides which row a stat gets.
    for (int id = 0; id < Players::kNumStats; ++id) display.rows[id] = BuildStatRow(column, kStatLooks[id], rowSize);
    details.playerStatsDisplay = display;
    return column;
}

kit::ButtonWidget AddUpgradeButton(Object& parent, PlayerDetails& details) {
    auto button = kit::Secondary(parent, Term{"UPGRADE"}, Bind(details, &PlayerDetails::GoToUpgradeScreenForThisPlayer))
                      .WithIcon("upgrade")
                      .Named("UpgradeButton");
    details.upgradeButton = button;
    return button;
}

Object& BuildVacancy(Object& parent) {
    Object& vacancy = parent.AddChild("Vacancy").Sized({190, 190});
    kit::Glow(vacancy, 280, kit::kBlue.WithAlpha(0.6f));
    kit::Icon(vacancy, "player", 190)->color = kit::kInk.WithAlpha(0.75f);
    kit::Icon(vacancy, "plus", 64).Anchored(Anchor::BottomRight)->color = kit::kCashText;
    return vacancy;
}

}  // namespace dunkora
