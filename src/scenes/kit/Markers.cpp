/*
 * Lays a dim cover with its own button over another button, so presses reach the `LockedButton`,
 * which holds the hidden message note.
 */
#include "scenes/kit/Markers.h"

#include "scenes/kit/Buttons.h"
#include "scenes/kit/Surfaces.h"

namespace dunkora::kit {
namespace {

/// In front of the button's neighbours, behind any dialog.
constexpr int kMessageOrder = 500;

}  // namespace

Widget<LockedButton> Lock(Object& button, const Words& message) {
    Object& root = Group(button, "Lock");
    auto& lock = root.Add<LockedButton>();
    root.Add<Box>(kInk.WithAlpha(0.6f), 20);
    root.Add<Button>(Bind(lock, &LockedButton::ShowMessage));
    auto padlock = Icon(root, "lock", 56);
    // On a button no taller than a large one, the padlock moves to the corner and leaves the
    // middle readable.
    if (button.Size().y <= kLargeButtonSize.y) padlock.Sized({48, 48}).CentredOn(Anchor::TopLeft, {14, -10});

    auto note = Tag(root, message, kRed).Named("Message").WithHeight(52).At({0, 56}).WithTextSize(24).Hidden();
    note.Add<SortingGroup>().sortingOrder = kMessageOrder;
    // The note is a child of the lock's object, so the reference stays valid.
    note->SetModifier([&lock](std::string& text) { lock.OnModifyMsgTextLocalization(text); });
    lock.msg = note;
    lock.msgText = note;
    return {root, lock};
}

}  // namespace dunkora::kit
