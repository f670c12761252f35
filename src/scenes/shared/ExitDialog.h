#pragma once

namespace dunkora {

class Object;

/// The hidden "ExitBox" dialog; activate it to ask whether to quit.
Object& BuildExitDialog(Object& parent);

}  // namespace dunkora
