/*
 * Lays out the interface kit's widgets on two full screens and photographs them. The widget screen
 * has two panels, and the Show functions append their rows to the column inside a panel, so the
 * order of the calls is the order in the column. The coach screen shows a speech with its button.
 * Both builders make their own canvas and run when Photograph loads the scene.
 */
#include "Sheets.h"
#include "Studio.h"
#include "scenes/kit/Kit.h"

namespace dunkora {
namespace {

// The panels below are sized for this screen: two of 616 take 1232 of its 1280 pixels in width.
constexpr glm::ivec2 kScreen{1280, 720};

void ShowButtons(Object& column) {
    auto first = kit::Row(column);
    kit::Primary(first, "PLAY").WithIcon("ball");
    kit::Badge(kit::Secondary(first, "DETAILS"), Term{"NEW"});

    auto second = kit::Row(column);
    kit::PriceButton(second, "cash", "12,500").Sized(kit::kSmallButtonSize);
    kit::Secondary(second, "DISABLED").Sized(kit::kSmallButtonSize)->SetInteractable(false);
    kit::Lock(kit::Secondary(second, "LOCKED").Sized(kit::kSmallButtonSize), "")->minWins = 1;

    auto third = kit::Row(column);
    kit::TextButton(third, "UPGRADE", kit::kGreen, {}).WithWidth(300).AddPrice("gold", "15");
    kit::IconButton(third, "share", {});
    kit::IconButton(third, "video", {}, kit::kGold);
    kit::IconButton(third, "close", {}, kit::kRed);
}

void ShowControls(Object& column) {
    kit::TabStrip(column, {{"male", "MEN"}, {"female", "WOMEN"}, {"jersey"}}, {}).WithWidth(560);
    kit::Toggle(column, "music", Term{"MUSIC"}, {});
    kit::TextField(column, "Team name", 15);
}

void ShowText(Object& column) {
    kit::Label(column, "Champions!", kit::kTitle);
    kit::Label(column, "QUARTER-FINAL", kit::kHeading);
    kit::Paragraph(column, "Release the shot just after the peak of your jump for the best chance.", 480);
    kit::Label(column, "A CAPTION", kit::kCaption);

    auto amounts = kit::Row(column, kit::kMargin);
    kit::Amount(amounts, "cash", "1,450");
    kit::Amount(amounts, "gold", "32");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so no part of the time is zero.
    kit::Countdown(amounts, nullptr)->SetSecondsToWait(3725, 0);
    auto bar = kit::Bar(column, kit::kGreen, {480, 28});
    bar->value = 0.45f;
    // Larger than the value, so that the previewed stretch from 0.45 to 0.6 can be told from the
    // filled part.
    bar->preview = 0.6f;
}

void ShowCards(Object& column) {
    auto row = kit::Row(column);
    // Only the first pair spells out its type; the list takes its element type from it, and the
    // bare braces after it convert to that.
    for (const auto& [icon, color] :
         {std::pair{"drink", kit::kCard}, {"chalk", kit::kOrange}, {"crown", kit::kPurple}}) {
        auto card = kit::Card(row, "Card", color).Sized({160, 180});
        kit::Icon(card, icon, 104).At({0, 20});
        kit::Tag(card, "OWNED", kit::kGreen).Anchored(Anchor::Bottom, {0, kit::kGap});
    }
}

void BuildWidgetGallery() {
    Object& canvas = kit::ScreenCanvas();
    kit::Backdrop(canvas, kit::Scenery::Hall);
    auto row = kit::Row(canvas).At({0, -kit::kGap});
    // Makes a titled panel in the row and returns the column inside it, which the Show functions
    // then fill.
    const auto panel = [&](const char* title) {
        auto surface = kit::Panel(row).Sized({616, 640});
        kit::Banner(surface, title, 320);
        return kit::Column(surface).At({0, -kit::kGapSmall});
    };
    auto left = panel("CONTROLS");
    ShowButtons(left);
    ShowControls(left);
    auto right = panel("DISPLAYS");
    ShowText(right);
    ShowCards(right);
}

void BuildCoachGallery() {
    Object& canvas = kit::ScreenCanvas();
    kit::Backdrop(canvas, kit::Scenery::Showcase);
    auto coach = kit::Coach(canvas, "Good hustle!", "The competition gets tougher from here, so keep training.");
    // The button goes into the container that Coach hands back, not onto the canvas.
    kit::Primary(coach.buttons, Term{"OK"});
}

}  // namespace

void DrawKitSheets(Studio& studio) {
    studio.Save("kit_widgets", studio.Photograph(kScreen, BuildWidgetGallery));
    studio.Save("kit_coach", studio.Photograph(kScreen, BuildCoachGallery));
}

}  // namespace dunkora
