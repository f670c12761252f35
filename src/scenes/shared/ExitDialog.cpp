/*
 * Builds a yes-or-no dialog about quitting, in which NO and the back key share one closing action
 * and YES calls `ExitBox::ExitGame`.
 */
#include "scenes/shared/ExitDialog.h"

#include "core/dialog/DialogButtons.h"
#include "scenes/kit/Kit.h"

namespace dunkora {

Object& BuildExitDialog(Object& parent, const Term& farewell) {
    auto box = kit::Dialog(parent, "ExitBox", Term{"QUIT THE GAME?"}, {660, 380});
    auto message = kit::Row(box.body, kit::kMargin);
    kit::Icon(message, "whistle", 120);
    kit::Paragraph(message, farewell, 360).Aligned(Anchor::Left);

    auto row = kit::ButtonRow(box);
    const kit::Action stay = kit::Close(box);
    box.ClosedByBackKey(stay);
    kit::Secondary(row, Term{"NO"}, stay);
    // The `ExitBox` component goes on the dialog itself, and the button is bound to it.
    kit::Primary(row, Term{"YES"}, Bind(box.Add<ExitBox>(), &ExitBox::ExitGame)).object().tag = "Quit";
    return box;
}

}  // namespace dunkora
