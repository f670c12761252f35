#pragma once

namespace dunkora {

/// "Zindle": the arcade cabinet, with the board on the left and its console on the right.
void BuildZindleScene();
/// "ZindleStartup": the first scene of the stand-alone game.
void BuildZindleStartupScene();

}  // namespace dunkora
