#pragma once

#include <string_view>

#include "app/Game.h"

namespace dunkora {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadUsage = 2;

/// Reads the command line and plays `app` in a window. Answers the exit status.
int RunOnDesktop(App app, int argc, char** argv);

/// Sets the width and height from "1280x720". Throws std::invalid_argument for anything else.
void ParseSize(std::string_view text, EngineOptions& options);

}  // namespace dunkora
