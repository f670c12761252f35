#pragma once

#include <string>

#include "core/dialog/MessageBox.h"
#include "core/dialog/ModalDialog.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Surfaces.h"

namespace dunkora::kit {

// A dialog starts hidden. Give it a parent that fills the screen: it dims and blocks all that is behind it, pops in
// whenever it is activated, and lies in front of every dialog that opened before it.

struct DialogWidget : Handle<DialogWidget, ModalDialog> {
    Object& panel;
    Text& title;
    /// The room between the title and the button row, if there is one.
    Object& body;

    /// Adds a red cross on the corner, named "CloseButton". Without an action it closes the dialog.
    DialogWidget WithCloseButton(Action action = {}) const;
    /// Lets the back key do `action`, or close the dialog, while the dialog is in front. A close button brings this.
    DialogWidget ClosedByBackKey(Action action = {}) const;
};

DialogWidget Dialog(Object& parent, std::string name, const Words& title, Vec2 size = {680, 420});
/// A row along the dialog's foot, for its buttons. The main action goes last.
LayoutWidget ButtonRow(const DialogWidget& dialog);

struct OverlayWidget : Handle<OverlayWidget, ModalDialog> {
    /// Fills the screen, and pops in.
    Object& content;

    /// As a dialog's.
    OverlayWidget ClosedByBackKey(Action action = {}) const;
};

/// A dialog with no panel.
OverlayWidget Overlay(Object& parent, std::string name);

struct CoachWidget : Handle<CoachWidget, Image> {
    Object& bubble;
    Text& heading;
    Text& body;
    /// A row astride the bubble's lower edge.
    Object& buttons;
};

/// The coach beside a speech bubble, 1040 by 420, standing on the parent's lower edge.
CoachWidget Coach(Object& parent, const Words& heading, const Words& body);

/// The box that announces a reward of gold, ready wired.
Widget<MessageBox> RewardBox(Object& parent);

// Actions that activate or deactivate an object, with the select sound.
Action Open(Object& target);
Action Close(Object& target);

}  // namespace dunkora::kit
