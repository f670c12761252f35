#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace dunkora {

/// Thrown when game code breaks the engine's rules. The engine logs it as an error and goes on with the next component.
class EngineError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The log on standard error. Safe on any thread.
class Log {
public:
    /// Shown only with --verbose.
    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Debug, format, fmt::make_format_args(args...));
    }

    /// Something outside the game went wrong, and the game copes.
    template <class... Args>
    static void Warn(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, format, fmt::make_format_args(args...));
    }

    /// A fault of our own, such as a missing asset. The game plays on; a test or a playtest fails.
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }

    static void SetVerbose(bool verbose);
    /// The distinct errors logged since the last call.
    static std::vector<std::string> TakeErrors();

private:
    enum class Level { Debug, Warning, Error };
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

}  // namespace dunkora
