/*
 * Builds the scoreboard as a panel in the world, with three nested objects: the hook, which is
 * returned, a holder that sets the size, and the board that carries everything visible. GameScore
 * receives the name and digit texts, ScoreboardTimeouts the lights, and the arena's skin
 * controller the image for the board's face. That controller and SessionVars must exist before the
 * board is built.
 */
#include "core/model/SessionVars.h"
#include "match/flow/GameController.h"
#include "match/hud/GameScore.h"
#include "match/hud/ScoreboardTimeouts.h"
#include "presentation/arena/ArenaSkinController.h"
#include "presentation/camera/BballWorldCanvas.h"
#include "scenes/gameplay/MatchPanels.h"

namespace dunkora::gameplay {
namespace {

// The offsets below are measured from the middle of this board, so half its width, 330, is the
// limit for them.
constexpr Vec2 kBoardSize{660, 88};
constexpr Vec2 kDigitSize{42, 64};
/// From the middle of the board.
constexpr float kScoreX = 86;
// A plate covers 228 - 90 = 138 to 228 + 90 = 318. That leaves 9 beside the outer digit, which
// ends at 129, and 12 to the board's edge.
constexpr float kNameX = 228;
constexpr Vec2 kNameSize{180, 64};
constexpr int kTimeoutLights = 3;
/// Behind the players and the ball, so that a high shot is never lost from sight.
constexpr int kBoardOrder = 50;

constexpr kit::TextStyle kDigit{Font::Bold, 58, kit::kGold};
constexpr kit::TextStyle kSideName{Font::Italic, 25, kWhite, 2.5f};

// Makes a cell for a single digit centred on `x` and returns its text, so a two-digit score takes
// two calls. The glow is added before the label, which keeps the figure in front of it.
Text& Digit(Object& board, float x) {
    Object& cell = board.AddChild("Digit").Sized(kDigitSize).At({x, 0});
    auto& glass = cell.Add<Box>(Color::Hex(0x050818), 7);
    glass.bottomColor = kit::kWell;
    kit::Glow(cell, kDigitSize.y * 1.1f, kit::kOrange.WithAlpha(0.3f));
    return *kit::Label(cell, "0", kDigit).Stretched();
}

/// `side` is -1 on the left and +1 on the right.
kit::LabelWidget NamePlate(Object& board, float side, Color color) {
    auto plate = kit::Card(board, "NamePlate", color).Sized(kNameSize).At({side * kNameX, 0});
    plate->radius = 12;
    plate->lip = 4;
    plate->glossy = true;
    // A name stays on one line and shrinks to fit it, so that no break parts it.
    return {plate, *kit::Label(plate, "", kSideName).Stretched({10, 5, 10, 9})};
}

void TimeoutLights(Object& board, GameController& game) {
    // Centred under the left-hand name plate, by the same kNameX. There is no counterpart on the
    // right, and the controller treats the tab as a single-player object.
    auto tab = kit::Row(board, 7).Named("Timeouts").Sized({112, 24}).CentredOn(Anchor::Bottom, {-kNameX, -6});
    tab.Add<Box>(kit::kInk, 12);
    // The lights are appended from left to right, so their index in the list is also their place
    // in the row.
    auto& lights = tab.Add<ScoreboardTimeouts>();
    lights.onColor = kit::kGold;
    lights.offColor = kit::kSlate.WithAlpha(0.45f);
    for (int i = 0; i < kTimeoutLights; ++i)
        lights.lights.emplace_back(tab.object().AddChild("Light").Sized({26, 10}).Add<Box>(kWhite, 5));
    game.score1Timeouts = lights;
    game.singlePlayerOnlyObjects.emplace_back(tab.object());
}

}  // namespace

Object& BuildScoreboard(GameController& game, Seating seating) {
    Object& hook = WorldPanel("ScoreBoard", {}, SortingLayer::Default, kBoardOrder);
    hook.Add<BballWorldCanvas>();
    // A turned half is small, and has room to spare above the court.
    Object& holder = hook.AddChild("Holder").Scaled(seating == Seating::FaceToFace ? 1.6f : 1);
    Object& board = holder.AddChild("Visual").Sized(kBoardSize).Anchored(Anchor::Top, {0, -10});
    // Sits on the hook, so that hiding the holder or the board leaves the component active. The
    // controller gets the holder as scoreBoard, whereas GameScore gets the board as its visual.
    auto& score = hook.Add<GameScore>();
    score.gameController = game;
    score.visual = board;
    game.score = score;
    game.scoreBoard = holder;

    // Made before the face, which is drawn over its upper part. It is 56 high and centred 5 below
    // the board's edge, so it reaches 33 below that edge; the label's top inset of 24 keeps the
    // words in the part that hangs out.
    auto title = kit::Card(board, "Title", kit::kWell).Sized({320, 56}).CentredOn(Anchor::Bottom, {0, -5});
    title->radius = 14;
    title->lip = 3;
    score.roundName = kit::Label(title, Term{"POINT STREAK CHALLENGE"}, {Font::Italic, 20}).Stretched({14, 24, 14, 5});

    Object& face = board.AddChild("Face").Stretched({-3, -1, -3, -7});
    auto& skin = face.Add<Image>();
    skin.fit = Image::Fit::Stretch;
    // Dereferenced unchecked, so the scene needs its ArenaSkinController before this point.
    Scene::FindFirst<ArenaSkinController>()->Scoreboard = skin;

    const bool alone = seating == Seating::Alone;
    // Alone, the sides are orange and blue; with two players they take the colours of the players'
    // kits.
    score.score1Name = NamePlate(board, -1, alone ? kit::kOrange : kPlayerColors[0]);
    score.score2Name = NamePlate(board, +1, alone ? kit::kBlue : kPlayerColors[1]);
    // score2Name is the text inside the plate, so its parent is the plate that the cone has to sit
    // on.
    if (SessionVars::instance->goToPractice) kit::Icon(*score.score2Name->object().Parent(), "cone", 44).At({0, 2});
    // Half a digit plus 1, which is 22, so a pair stands 2 apart. The left score's cells are
    // centred on -108 and -64, the right one's on 64 and 108; A is the left cell of each pair.
    const float digitX = kDigitSize.x / 2 + 1;
    score.score1A = Digit(board, -kScoreX - digitX);
    score.score1B = Digit(board, -kScoreX + digitX);
    score.score2A = Digit(board, kScoreX - digitX);
    score.score2B = Digit(board, kScoreX + digitX);

    kit::Label(board, Term{"SCOREBOARD HALF"}, kit::kCaption).WithTextSize(17).At({0, 19});
    game.currentHalfLabel = kit::Label(board, "1", kit::kNumber).WithTextSize(38).At({0, -11});
    TimeoutLights(board, game);
    return hook;
}

}  // namespace dunkora::gameplay
