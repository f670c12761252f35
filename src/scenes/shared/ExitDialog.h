#pragma once

#include "platform/text/Localization.h"

namespace dunkora {

class Object;

/// The hidden "ExitBox" dialog; activate it to ask whether to quit.
Object& BuildExitDialog(Object& parent, const Term& farewell = Term{"QUIT THE GAME DESC"});

}  // namespace dunkora
