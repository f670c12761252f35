/*
 * Builds the column beside the board: a lit marquee over a panel, with a socket for one large
 * button at the bottom. A wallet of live balances and a score box fill the same area of the panel,
 * and reach the game as two separate lists, dunkoraOnly and zindleOnly. The balances fetch their
 * own values through BalanceReadout, while the heading, scores and buttons are stored in the
 * controller for it to drive. Display, rows and socket share their height constants, so a change
 * to one moves the others.
 */
#include "core/audio/MuteButton.h"
#include "core/model/Currency.h"
#include "core/startup/SceneChanger.h"
#include "core/widgets/NumTallyUpper.h"
#include "roster/model/BagStock.h"
#include "scenes/kit/Kit.h"
#include "scenes/zindle/Cabinet.h"
#include "zindle/board/CabinetEffects.h"
#include "zindle/board/ZindleGameController.h"

namespace dunkora::cabinet {
namespace {

constexpr Vec2 kConsoleCentre{486, 0};
constexpr Vec2 kConsoleSize{286, 704};
constexpr float kMarqueeHeight = 138;
constexpr float kMarqueeRim = 18;
constexpr float kDisplayHeight = 128;
constexpr float kSocketHeight = 136;
constexpr float kRowHeight = 54;
constexpr float kInset = 14;

Text& BuildMarquee(Object& console) {
    // The frame is drawn outside its object and its outermost band reaches width + 4, so the sign
    // is pulled in by 18 + 4 = 22 on each side. Sign and rim together then fill the 138-unit strip
    // exactly.
    Object& sign = console.AddChild("Marquee").Docked(Edge::Top, kMarqueeHeight - 2 * (kMarqueeRim + 4),
                                                      Insets::All(kMarqueeRim + 4));
    sign.Add<Box>(Color::Hex(0xff4f9a), 12).bottomColor = Color::Hex(0xc41e78);
    BuildLitFrame(sign, kMarqueeRim, 28);
    return *kit::Label(sign, "", kit::kTitle).Stretched({18, 0, 18, 2});
}

/// The dark display at the top of the panel, with a caption over its big number.
Object& BuildDisplay(Object& group, const Term& caption) {
    auto display = kit::Well(group, "Display").Docked(Edge::Top, kDisplayHeight, Insets::All(kInset));
    kit::Label(display, caption, kit::kCaption).Anchored(Anchor::Top, {0, -kit::kGapSmall});
    return display;
}

/// The room between the display and the button.
kit::LayoutWidget BuildRows(Object& group) {
    // The panel is 704 - 148 = 556 high. Taking 128 + 28 = 156 off the top and 136 + 28 = 164 off
    // the bottom leaves 236 for the rows; three balances need 162 plus their gaps.
    const Insets around{kInset, kDisplayHeight + 2 * kInset, kInset, kSocketHeight + 2 * kInset};
    return kit::Column(group, kit::kGapSmall).Stretched(around).Aligned(Anchor::Top);
}

void BuildBalance(Object& rows, std::string_view icon, Color color, int (*read)()) {
    auto well = kit::Well(rows, "Balance").Sized({kConsoleSize.x - 2 * kInset, kRowHeight});
    kit::Icon(well, icon, kRowHeight - 4).Anchored(Anchor::Left, {kit::kGapSmall, 0});
    // The readout looks up the Text on its own object, so it goes on the label and not on the
    // well. The label is empty until the readout starts.
    kit::Label(well, "", kit::kNumber).Coloured(color).Stretched({64, 0, kit::kGap, 0}).Add<BalanceReadout>(read);
}

Object& BuildWallet(Object& panel) {
    Object& group = kit::Group(panel, "Wallet");
    auto zindles = kit::Amount(BuildDisplay(group, Term{"ZINDLES LEFT"}), "zindle", "", 84).At({0, -14});
    zindles->object().Add<BalanceReadout>(Currency::GetNumZindles);

    auto rows = BuildRows(group);
    BuildBalance(rows, "cash", kit::kCashText, Currency::GetCurrentCash);
    BuildBalance(rows, "gold", kit::kGold, Currency::GetCurrentGold);
    BuildBalance(rows, "bag_standard", kWhite, BagStock::GetNumStandardBags);
    return group;
}

/// The settings page's switches are too wide for the console, so these show only their icons.
MuteButton& BuildMuteButton(Object& row, const std::string& icon) {
    auto tile = kit::Tile(row, "MuteButton", {}).Sized({120, 76});
    auto& mute = tile.Add<MuteButton>();
    // The names cross over: mute on means sound off, so muteIcon takes the "_off" picture. Both
    // icons are built on the same face.
    mute.muteIcon = kit::Icon(tile.face, icon + "_off");
    mute.muteOffIcon = kit::Icon(tile.face, icon + "_on");
    tile->onClick = Bind(mute, &MuteButton::OnClick);
    return mute;
}

Object& BuildScoreBox(Object& panel, ZindleGameController& game) {
    constexpr Vec2 kRowSize{kConsoleSize.x - 2 * kInset, kRowHeight};
    Object& group = kit::Group(panel, "ScoreBox");
    auto score = kit::Label(BuildDisplay(group, Term{"ZINDLE SCORE"}), "0", kit::kNumber)
                     .WithTextSize(62)
                     .Coloured(kit::kGold)
                     .Stretched({kInset, 32, kInset, 4});
    game.scoreAmtText = score.Add<NumTallyUpper>();
    game.scoreAmtText->text = score;

    auto rows = BuildRows(group);
    game.bestScoreText =
        kit::Label(kit::Well(rows).Sized(kRowSize), "", kit::kStrong).Stretched(Insets::Sides(kInset, 0));
    auto switches = kit::Row(rows, kit::kGapSmall).Sized({kRowSize.x, 84}).Shared();
    BuildMuteButton(switches, "sound");
    BuildMuteButton(switches, "music").isMusic = true;
    return group;
}

/// The recess in which the panel's one big button comes and goes.
void BuildButtons(Object& panel, ZindleGameController& game) {
    auto socket = kit::Well(panel, "Socket").Docked(Edge::Bottom, kSocketHeight, {kInset, 0, kInset, kInset + 8});
    kit::Label(socket, Term{"ZINDLE GOOD LUCK"}, {Font::Title, 34, kit::kSlate}).Stretched(Insets::All(kit::kGap));

    // Both buttons fill the same socket and start hidden, so showing one calls for hiding the
    // other. The good-luck line, added before them, is what the socket shows while neither is
    // there.
    game.dropBallButton = kit::Primary(socket, Term{"DROP"}, Bind(game, &ZindleGameController::DropBall))
                              .WithIcon("arrow_down")
                              .Named("DropButton")
                              .Stretched(Insets::All(6))
                              .Hidden();
    // As a child of the button, the hint appears and disappears with it.
    kit::Paragraph(*game.dropBallButton, Term{"ZINDLE AIM HINT"}, kConsoleSize.x - 2 * kInset, kit::kCaption)
        .CentredOn(Anchor::Top, {0, 36});
    game.continueButton =
        kit::Primary(socket, Term{"CONTINUE"}, Bind(panel.Add<SceneChanger>("MainUI"), &SceneChanger::OnClick))
            .Named("ContinueButton")
            .Stretched(Insets::All(6))
            .Hidden();
}

}  // namespace

void BuildConsole(Object& canvas, ZindleGameController& game) {
    Object& console = canvas.AddChild("Console").Sized(kConsoleSize).At(kConsoleCentre);
    game.headingText = BuildMarquee(console);

    auto panel = kit::Panel(console).Stretched({0, kMarqueeHeight + 10, 0, 0});
    game.dunkoraOnly = {BuildWallet(panel)};
    game.zindleOnly = {BuildScoreBox(panel, game)};
    BuildButtons(panel, game);
}

}  // namespace dunkora::cabinet
