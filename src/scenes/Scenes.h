#pragma once

namespace dunkora {

/// Tells the engine how to build each scene by its name.
void RegisterScenes();

}  // namespace dunkora
