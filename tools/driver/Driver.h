#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "app/Game.h"
#include "driver/Sight.h"
#include "driver/TemporaryFolder.h"
#include "platform/input/Input.h"

namespace dunkora {

/// What was asked for did not happen, or the engine logged an error.
class PlayFailure : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs the real game without a display, as fast as it can, and plays it through touches and keys.
/// Times are unscaled seconds. Whatever goes wrong is thrown as a `PlayFailure`.
class Driver {
public:
    static constexpr double kPatience = 30;

    /// Without a data folder in `launchOptions`, it plays in a temporary one.
    explicit Driver(LaunchOptions launchOptions = {});

    /// For the next launch. Its clock goes on from where the last launch ended.
    LaunchOptions options;
    int framesPerSecond = 60;
    /// Runs each frame; replace it to time the frames or to draw them.
    std::function<void(Engine&, double seconds)> runFrame = &Engine::Frame;

    /// Opens the services without starting the app, if they are not open, so that preferences can be read and written.
    Game& Open();
    /// Starts the app, ending it first if it is running.
    void Launch();
    /// The same, but in place of the start-up scene comes one that holds the persistent objects and what `build` adds.
    void LaunchInto(const std::function<void()>& build = {});
    void Close();
    /// These two end the app first. A deleted profile is what a reinstall leaves: its account stays on the back-end.
    void SwitchProfile(std::string name);
    void DeleteProfile();
    bool IsRunning() const { return started_; }

    void Frame();
    void Wait(double seconds);
    /// False if `condition` did not come to hold in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = kPatience);
    void UntilScene(std::string_view name, double seconds = kPatience);
    void UntilText(std::string_view text, double seconds = kPatience);
    /// Runs frames, with a pause between them for the threads that work in real time, until a file in the data folder
    /// matches `pattern` (where `*` stands for any text). `seconds` are real ones here.
    void UntilFile(std::string_view pattern, double seconds = kPatience);
    /// Pauses the app while the clock moves on.
    void Background(double seconds);

    /// Touches the topmost button of that name, term or text once it can be touched, scrolling to it if need be.
    void Tap(std::string_view button, double seconds = kPatience);
    void TapAt(Vec2 pixel);
    /// Takes effect in the next frame. `fraction` is of the screen, from the bottom left.
    void Finger(TouchPhase phase, int id, Vec2 fraction);
    void PressKey(Key key);
    /// Into the focused field, which it then commits.
    void Type(const std::string& text);

    void Shot(const std::filesystem::path& file);

private:
    Engine& RunningEngine();
    static void ThrowEngineErrors();

    TemporaryFolder folder_;
    std::unique_ptr<Game> game_;
    bool started_ = false;
};

}  // namespace dunkora
