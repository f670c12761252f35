#pragma once

namespace dunkora {

/// A canvas in front of every scene's, for what may have to be said in any of them: trouble with the save, and the
/// offer to restore an account.
void BuildSystemDialogs();

}  // namespace dunkora
