/*
 * Builds the credits page: a panel with the logo on its upper edge, a grid of cards filled from a
 * table, and a line of thanks below. Headings and names are stored as terms and wrapped in Term
 * when the labels are made.
 */
#include "core/dev/StateTools.h"
#include "scenes/kit/Kit.h"
#include "scenes/main_menu/MainMenu.h"
#include "scenes/main_menu/MainMenuScene.h"

namespace dunkora {
namespace {

struct Credit {
    const char* icon;
    const char* heading;
    const char* names;
};

constexpr Credit kCredits[] = {
    {"ball", "CREDITS GAME", "CREDITS GAME NAMES"},
    {"music_on", "CREDITS SOUND", "CREDITS SOUND NAMES"},
    {"pencil", "CREDITS FONTS", "CREDITS FONTS NAMES"},
    {"settings", "CREDITS LIBRARIES", "CREDITS LIBRARIES NAMES"},
};

}  // namespace

void BuildCreditsPage(MainMenu& menu) {
    auto panel = kit::Panel(menu.Page(screenEnum::Credits, "CREDITS")).Sized({1100, 470}).At({0, -56});
    // The logo's middle lies 28 above the panel's edge. With a height of 184 it reaches 64 into
    // the panel, just clear of the grid, which starts at 72.
    auto logo = kit::Picture(panel, "ui/logo", {520, 184}).Named("Logo").CentredOn(Anchor::Top, {0, 28});
    // Three taps on the logo open the developers' scene.
    logo.object().tag = "DevTool";
    auto& dev = logo.Add<DevScreenButton>();
    logo.Add<Button>(Bind(dev, &DevScreenButton::OnClick));

    // The space is nearly used up: two cards and a gap take 1040 of 1052 across, and two rows take
    // 308 of 318 down. A fifth credit would need a taller panel or smaller cards.
    auto grid = kit::Grid(panel, 2).Stretched({kit::kMargin, 72, kit::kMargin, 80});
    for (const auto& [icon, heading, names] : kCredits) {
        auto card = kit::Well(grid).Sized({512, 146});
        kit::Icon(card, icon, 68).Anchored(Anchor::Left, {20, 0});
        kit::Label(card, Term{heading}, kit::kStrong).Coloured(kit::kGold).Anchored(Anchor::TopLeft, {108, -14});
        kit::Label(card, Term{names}).WithTextSize(22).Stretched({108, 54, 16, 10}).Wrapped().Aligned(Anchor::TopLeft);
    }
    kit::Label(panel, Term{"THANKS FOR PLAYING"}, kit::kHeading).Anchored(Anchor::Bottom, {0, kit::kMargin});
}

}  // namespace dunkora
