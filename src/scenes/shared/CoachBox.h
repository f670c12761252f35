#pragma once

#include "core/hints/CoachMsgBox.h"

namespace dunkora {

/// The coach's message box, hidden. Its one button, "CoachButton", closes it and reveals its next hint arrow.
CoachMsgBox& BuildCoachBox(Object& dialogs);

}  // namespace dunkora
