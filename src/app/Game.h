#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/Engine.h"

namespace dunkora {

enum class App { Dunkora, Zindle };

struct LaunchOptions {
    App app = App::Dunkora;
    EngineOptions engine;
    /// Empty means the user's data folder.
    std::filesystem::path dataDir;
    std::string profile = "default";

    // For headless runs.

    /// The simulated wall clock at the launch, in seconds since 1970.
    std::int64_t clock = 1'800'000'000;
    bool touchScreen = false;
    /// Makes the back-end unreachable and leaves ads unloaded.
    bool offline = false;

    std::filesystem::path DataFolder() const;
    /// Of this app and profile.
    std::filesystem::path SaveFolder() const;
};

/// One launch of the game: the engine, with every service provided and every scene registered.
/// Throws std::runtime_error, with a line fit for the user, when it cannot start.
class Game {
public:
    explicit Game(const LaunchOptions& options);

    /// Asks for the app's first scene, which the next frame loads.
    void Start();
    Engine& engine() { return engine_; }

private:
    App app_;
    Engine engine_;
};

}  // namespace dunkora
