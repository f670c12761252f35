/*
 * Builds the replay view with its veil, the buttons under it and the feedback for saving a GIF. A
 * ReplayCamera holds the save and cancel buttons, the progress bar and the result text, and
 * handles saving and cancelling; continuing goes to GameResults instead. The box is inactive when
 * returned.
 */
#include "platform/ui/Box.h"
#include "presentation/replay/ReplayCamera.h"
#include "scenes/kit/Kit.h"
#include "scenes/results/ResultsPanels.h"

namespace dunkora {
namespace {

/// Between the replay's lower edge and the buttons.
constexpr float kLineHeight = 64;
constexpr Vec2 kMessageSize{560, 56};
constexpr float kButtonsLift = 20;
constexpr float kBorderPixels = 6;
constexpr float kVeil = 0.5f;

}  // namespace

Object& BuildReplayBox(Object& canvas, GameResults& results) {
    Object& box = kit::Group(canvas, "ReplayBox");
    box.SetActive(false);
    // The replay stands out, and the line under it reads on any arena.
    kit::Group(box, "Veil").Add<Box>(kit::kInk.WithAlpha(kVeil)).blocksPointer = false;
    auto& view = box.AddChild("ReplayCamera").Stretched().Add<ReplayCamera>();
    view.replayBorderColor = kWhite;
    view.replayBorderSize = kBorderPixels;

    auto buttons = kit::Row(box, kit::kMargin).Anchored(Anchor::Bottom, {0, kit::kMargin});
    view.saveGifButton = kit::Secondary(buttons, Term{"SAVE GIF"}, Bind(view, &ReplayCamera::SaveGif))
                             .WithIcon("save")
                             .Named("SaveGifButton")
                             .Sized(kit::kButtonSize);
    // Cancel starts hidden, so the row first offers just saving and continuing.
    view.cancelButton = kit::Secondary(buttons, Term{"CANCEL"}, Bind(view, &ReplayCamera::CancelSave))
                            .Named("CancelButton")
                            .Sized(kit::kButtonSize)
                            .Hidden();
    kit::Primary(buttons, Term{"CONTINUE"}, Bind(results, &GameResults::ContinueFromReplayOnClick))
        .Named("ContinueReplayButton")
        .Sized(kit::kButtonSize);

    // The height above the bottom edge: the margin under the buttons, the buttons themselves and
    // 20 more. The result text and the progress message share this offset, so they overlap if
    // shown together; at the start the message is hidden and the text empty.
    const Vec2 line{0, kit::kMargin + kit::kButtonSize.y + kButtonsLift};
    view.savingGifResult =
        kit::Label(box, "", kit::kStrong).Sized({1100, kLineHeight}).Anchored(Anchor::Bottom, line).Wrapped();

    auto message = kit::Well(box, "SavingGifMsgBox").Sized(kMessageSize).Anchored(Anchor::Bottom, line).Hidden();
    kit::Label(message, Term{"PREPARING GIF"}, kit::kStrong).Anchored(Anchor::Left, {kit::kGap, 0});
    view.savingGifProgressBar = kit::Bar(message, kit::kGreen, {300, 24}).Anchored(Anchor::Right, {-kit::kGap, 0});
    view.savingGifMsgBox = message;
    return box;
}

}  // namespace dunkora
