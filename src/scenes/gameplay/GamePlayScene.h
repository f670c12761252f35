#pragma once

namespace dunkora {

/// Builds "GamePlay": a match in whichever mode the session asks for.
void BuildGamePlayScene();

}  // namespace dunkora
