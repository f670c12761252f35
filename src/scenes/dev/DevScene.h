#pragma once

namespace dunkora {

/// The developers' scene "Dev": resets and toggles of the stored state, arena and ad tests, and the install's
/// details. It is reached by three taps on the logo of the credits page.
void BuildDevScene();

}  // namespace dunkora
