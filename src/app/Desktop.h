#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "platform/ErrorBox.h"

namespace dunkora {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadUsage = 2;

/// Tells the user why the program ends, besides the line on standard error; `ShowErrorBox` unless a test listens.
/// Answers why it could not, if a box was due and failed to show.
using FailureBox = std::function<std::string(const std::string& title, const std::string& message)>;

/// Reads the command line and plays `app` in a window. Answers the exit status.
int RunOnDesktop(App app, int argc, char** argv, const FailureBox& showFailure = ShowErrorBox);

/// Sets the width and height from "1280x720". Throws std::invalid_argument for anything else.
void ParseSize(std::string_view text, EngineOptions& options);

}  // namespace dunkora
