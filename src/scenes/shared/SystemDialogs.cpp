/*
 * Creates a canvas that is kept across scenes and puts the save warnings and the restore panel on
 * it. One `SaveWarnings` component serves both kinds of save trouble: a dialog for a save that
 * can't be read, and a banner for saving that fails.
 */
#include "scenes/shared/SystemDialogs.h"

#include "core/dialog/SaveWarnings.h"
#include "platform/ui/Canvas.h"
#include "scenes/kit/Kit.h"
#include "scenes/online/OnlineDialogs.h"

namespace dunkora {
namespace {

constexpr int kCanvasOrder = 50;

void BuildSaveWarnings(Object& canvas) {
    auto& warnings = canvas.Add<SaveWarnings>();

    auto dialog = kit::Dialog(canvas, "UnreadableSave", Term{"SAVE UNREADABLE"}, {780, 460});
    kit::Primary(kit::ButtonRow(dialog), Term{"CONTINUE"}, kit::Close(dialog)).Named("SaveWarningButton");
    kit::Icon(dialog.body, "alert", 88).Anchored(Anchor::Top);
    kit::Label(dialog.body, Term{"SAVE SET ASIDE"}).Docked(Edge::Top, 104, {0, 96, 0, 0}).Wrapped();
    auto path = kit::Well(dialog.body).Docked(Edge::Bottom, 60);
    // Starts empty and wraps, as a path can be longer than one line.
    warnings.keptAs = kit::Label(path, "", kit::kCaption).Stretched(Insets::Sides(kit::kGap, 4)).Wrapped();
    warnings.unreadableDialog = dialog;

    auto banner = kit::Tag(canvas, Term{"SAVING FAILED"}, kit::kRed).Anchored(Anchor::Top, {0, -kit::kTopBarHeight});
    warnings.failingText = banner;
    // The same tag is stored twice, for its text and for its object, and starts hidden.
    warnings.failingBanner = banner.Hidden();
}

}  // namespace

void BuildSystemDialogs() {
    Object& canvas = Canvas::Create("SystemCanvas", kCanvasOrder);
    canvas.KeepAcrossScenes();
    BuildSaveWarnings(canvas);
    BuildRestorePanel(canvas);
}

}  // namespace dunkora
