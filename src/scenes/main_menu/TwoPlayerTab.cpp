/*
 * Builds the two-player tab: a panel at either side with a figure and that player's keys, and
 * between them a title, a description and the play button. A player's index, 0 or 1, picks the
 * entry in `kSides`, the one in `kTwoPlayerKeys` and the figure's dress, so their orders must
 * agree.
 */
#include "career/entries/QuickGameButtons.h"
#include "match/controls/Bindings.h"
#include "presentation/look/Uniform.h"
#include "scenes/figure/Showcase.h"
#include "scenes/kit/Kit.h"
#include "scenes/main_menu/MainMenu.h"
#include "scenes/main_menu/MainMenuScene.h"

namespace dunkora {
namespace {

constexpr Vec2 kSize{1232, 480};
// Two side panels of 400 leave 432 of the 1232 between them, room for the description's 380.
constexpr float kCardWidth = 400;
constexpr float kFigureHeight = 200;
constexpr float kKeySize = 54;

struct Side {
    const char* title;
    Edge edge;
    Color color;
};

constexpr std::array<Side, 2> kSides{{{"GREEN", Edge::Left, kit::kGreen}, {"PINK", Edge::Right, Color::Hex(0xf75fb0)}}};

// Null for a key without an arrow icon here; the cap then shows the key's label.
const char* ArrowOn(Key key) {
    if (key == Key::Left) return "arrow_left";
    if (key == Key::Right) return "arrow_right";
    return key == Key::Up ? "arrow_up" : nullptr;
}

void BuildKeyCap(Object& row, Key key) {
    const std::string name = Input::KeyLabel(key);
    const char* arrow = ArrowOn(key);
    // A label of three or more characters gets a cap of 108 instead of 54. An arrow fits the
    // narrow cap, however long the key's label is.
    const bool isWide = !arrow && name.size() > 2;
    auto cap = kit::Card(row, "Key", kit::kSlate).Sized({isWide ? 2 * kKeySize : kKeySize, kKeySize});
    cap->radius = 12;
    if (arrow)
        kit::Icon(cap, arrow, 34).At({0, 3});
    else
        kit::Label(cap, name, kit::kStrong).Stretched({8, 4, 8, 10});
}

// `height` is the distance from the card's bottom to the line. The jump line ends at `kMargin` +
// 70, so the move line at 102 clears it as long as `kMargin` is at most 32.
void BuildKeyLine(Object& card, const char* term, const std::array<Key, 2>& keys, float height) {
    auto line = kit::Well(card).Docked(Edge::Bottom, 70, {kit::kGap, 0, kit::kGap, height});
    kit::Label(line, Term{term}, kit::kCaption).Docked(Edge::Left, 140, {kit::kGap, 4, 0, 4}).Aligned(Anchor::Left);
    auto row = kit::Row(line, kit::kGapSmall).WithHeight(kKeySize).Anchored(Anchor::Right, {-kit::kGapSmall, 0});
    for (const Key key : keys) BuildKeyCap(row, key);
}

void BuildSide(Object& screen, int player) {
    const Side& side = kSides[player];
    const KeySet& keys = kTwoPlayerKeys[player];
    auto card = kit::Panel(screen, "Side").Docked(side.edge, kCardWidth, {0, 28, 0, 0});
    Object& spot = card.object().AddChild("Spot").At({0, -38});
    // The right figure is flipped, so that the two stand as mirror images.
    spot.SetLocalScale({side.edge == Edge::Left ? 1 : -1, 1});
    DressForTwoPlayers(BuildShowcaseFigure(spot, kFigureHeight, side.color).visual, player, 0);
    kit::Banner(card, Term{side.title}, 280, side.color);
    BuildKeyLine(card, "MOVE KEYS", {keys.left, keys.right}, 102);
    BuildKeyLine(card, "JUMP KEYS", keys.jump, kit::kMargin);
}

}  // namespace

void BuildTwoPlayerTab(MainMenu& menu) {
    Object& screen = menu.Tab(tabEnum::TwoPlayer).AddChild("TwoPlayerScreen").Sized(kSize);
    BuildSide(screen, 0);
    BuildSide(screen, 1);

    kit::Sunburst(screen, 380).At({0, 120});
    kit::Label(screen, Term{"VS"}, kit::kTitle).WithTextSize(140).Coloured(kit::kGold).At({0, 130});
    kit::Paragraph(screen, Term{"TWO PLAYER DESC"}, 380, kit::kStrong).At({0, -50});

    auto play = kit::Primary(screen, Term{"PLAY"}).WithIcon("ball").Named("TwoPlayerButton");
    play.Sized(kit::kLargeButtonSize).Anchored(Anchor::Bottom);
    play->onClick = Bind(play.Add<TwoPlayerButton>(), &TwoPlayerButton::OnClick);
}

}  // namespace dunkora
