/*
 * Builds what the match says to its players: the tip-off ribbon and release labels, which stand in
 * the world, and the verdicts and hint boxes, which lie on the canvas. BuildMessages chooses the
 * set by seating and stores each piece in the controller, which shows it when its moment comes.
 * Apart from the tip-off ribbon, the messages are made hidden.
 */
#include "core/hints/GameHintMsg.h"
#include "match/flow/GameController.h"
#include "match/hud/ReleaseLabel.h"
#include "match/hud/StartMsg.h"
#include "match/hud/WinnerMsg.h"
#include "scenes/gameplay/MatchPanels.h"

namespace dunkora::gameplay {
namespace {

// In the world.
constexpr Vec2 kStartMsgPosition{0, 3.2f};
// Measured in world units, since the label's root is created straight in the scene and not inside
// a WorldPanel.
constexpr float kReleaseLabelHeight = 2.4f;
constexpr float kDriftAlone = 0.35f;
constexpr float kDriftWithTwo = 0.5f;

// On the canvas.
constexpr float kHintHeight = 80;
/// Clear of the scoreboard, which hangs in the world and so reaches lower on a squarish screen.
constexpr float kTopHintDrop = 150;
constexpr float kVerdictHeight = 130;
/// Each half's verdict hangs over a hoop, so it is smaller and higher, and a winner who jumps beneath stays in sight.
constexpr float kSideBySideVerdictHeight = 172;
constexpr float kSideBySideVerdictScale = 0.85f;
/// Where the controls have just been.
constexpr float kTurnedVerdictHeight = -220;

// The controller gets the child "Pop" and not the panel's root. The root's scale converts canvas
// units to world units, so animating that one would spoil the layout's size.
void BuildStartMsg(GameController& game) {
    Object& pop = WorldPanel("StartMsg", kStartMsgPosition, SortingLayer::Overlay).AddChild("Pop");
    pop.Add<StartMsg>().msg = Ribbon(pop, Term{"TIP-OFF!"}, kit::kOrange, 470);
    game.startMsg = pop;
}

// Two levels: the root stays active with the ReleaseLabel component, and only the text panel
// beneath it is hidden. Deactivating the root instead would switch off the component as well.
ReleaseLabel& BuildReleaseLabel(std::string_view term, Color color, Vec2 drift) {
    Object& root = Scene::Create("ReleaseLabel").At({0, kReleaseLabelHeight});
    auto& release = root.Add<ReleaseLabel>();
    Object& label = WorldPanel("Label", {}, SortingLayer::Overlay);
    label.SetParent(&root);
    label.SetActive(false);
    kit::Label(label, Term{term}, kit::kNumber).WithTextSize(30).Coloured(color);
    release.label = label;
    release.drift = drift;
    return release;
}

// Early and late labels share one drift, so a player's messages move the same way whichever of
// them appears.
GameController::ReleaseLabels BuildReleaseLabels(Vec2 drift) {
    return {.early = BuildReleaseLabel("EARLY RELEASE", kit::kGold, drift),
            .late = BuildReleaseLabel("LATE RELEASE", kit::kWarningText, drift)};
}

// `height` is measured from the middle of `parent`. PopsIn drives the root's scale, so a banner of
// another size needs a scaled parent.
Object& Victory(Object& parent, float width, float height) {
    Object& root = parent.AddChild("YouWon").At({0, height});
    kit::Sunburst(root, width);
    Ribbon(root, Term{"YOU WON!"}, kit::kOrange, width);
    PopsIn(root);
    root.SetActive(false);
    return root;
}

// WinnerMsg is placed on the seat, which stays active, so it can bring up either banner while both
// are hidden.
WinnerMsg& BuildWinnerMsg(Object& canvas, Seating seating, int player) {
    constexpr float kWidth = 480;
    const bool turned = seating == Seating::FaceToFace;
    Object& seat = Seat(canvas, seating, player);
    auto& msg = seat.Add<WinnerMsg>();
    // Carries the height and scale for both banners, out of reach of their pop-in, which ends at
    // 1. Side by side, a ribbon of 480 comes out 480 * 0.85 = 408 wide.
    Object& place = seat.AddChild("Verdict")
                        .At({0, turned ? kTurnedVerdictHeight : kSideBySideVerdictHeight})
                        .Scaled(turned ? 1 : kSideBySideVerdictScale);
    // Height 0, because `place` has already been moved to the verdict's height.
    msg.wonBanner = Victory(place, kWidth, 0);
    msg.lostBanner = Ribbon(place, Term{"YOU LOST"}, kit::kSlate, kWidth).Hidden();
    PopsIn(*msg.lostBanner);
    return msg;
}

/// Fills `place`, and starts hidden.
GameHintMsg& BuildHintBox(Object& place) {
    Object& box = kit::Group(place, "HintBox");
    box.SetActive(false);
    auto& back = box.Add<Box>(kit::kWell, 20);
    back.borderWidth = 3;
    back.borderColor = kit::kGold;
    back.blocksPointer = false;
    kit::Icon(box, "whistle", 52).Anchored(Anchor::Left, {14, 0});
    auto& hint = box.Add<GameHintMsg>();
    hint.msg = kit::Label(box, "", kit::kBody).WithTextSize(24).Stretched({76, 8, kit::kGap, 8}).Wrapped();
    return hint;
}

}  // namespace

void BuildMessages(Object& canvas, GameController& game, Seating seating) {
    BuildStartMsg(game);
    // Built for every seating, besides the two verdicts that two players get below.
    game.youWonMsg = Victory(canvas, 540, kVerdictHeight);
    if (seating == Seating::Alone) {
        // Alone, just the first entry is filled, and its labels drift upwards.
        game.releaseLabels[0] = BuildReleaseLabels({0, kDriftAlone});
    } else {
        // With two players the labels drift sideways in opposite directions: the first player's
        // towards +x, the second's towards -x.
        game.releaseLabels = {BuildReleaseLabels({kDriftWithTwo, 0}), BuildReleaseLabels({-kDriftWithTwo, 0})};
        for (const int player : {0, 1}) game.twoPlayerWinnerMsgs[player] = BuildWinnerMsg(canvas, seating, player);
    }

    Object& top = canvas.AddChild("TopHint").Sized({740, kHintHeight}).Anchored(Anchor::Top, {0, -kTopHintDrop});
    // At 300 this hint is drawn in front of whatever uses kBreakOrder, 200. The low hint has no
    // such group and keeps its place in the canvas's order.
    top.Add<SortingGroup>().sortingOrder = kTopHintOrder;
    game.hintMessageTopOfScreen = BuildHintBox(top);

    // Alone, the low box fills the gap between the two controls; two people have theirs all along the edge.
    Object& low = (seating == Seating::FaceToFace ? Seat(canvas, seating, 0) : canvas).AddChild("LowHint");
    // Both anchors lie on the bottom edge, so the insets alone give the height: the top is raised
    // by 80 + 12 = 92 and the bottom by 12, which leaves kHintHeight.
    if (seating == Seating::Alone)
        low.Spanning({0.345f, 0}, {0.775f, 0}, {0, -kHintHeight - 12, 0, 12});
    else
        low.Sized({600, kHintHeight}).Anchored(Anchor::Top, {0, -170});
    game.hintMessage = BuildHintBox(low);
}

}  // namespace dunkora::gameplay
