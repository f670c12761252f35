#include "scenes/shared/CoachBox.h"

#include "scenes/kit/Kit.h"

namespace dunkora {

CoachMsgBox& BuildCoachBox(Object& dialogs) {
    auto overlay = kit::Overlay(dialogs, "CoachMsgBox");
    auto& box = overlay.Add<CoachMsgBox>();
    auto coach = kit::Coach(overlay.content, "", "");
    box.headingText = coach.heading;
    box.bodyText = coach.body;
    kit::Primary(coach.buttons, Term{"OK"}, Bind(box, &CoachMsgBox::CloseMsg, true)).Named("CoachButton");
    // The box is in front, so the back key is its own: it does what OK does, rather than closing what is behind.
    overlay.ClosedByBackKey(Bind(box, &CoachMsgBox::CloseMsg, true));
    return box;
}

}  // namespace dunkora
