#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Pixels.h"
#include "platform/scene/Services.h"

namespace dunkora {

struct View;

struct EngineOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// What the window shows from the moment it opens until the first scene is drawn, which waits for its pictures.
    Color launchColor = kBlack;
    /// The window's icon, a sprite's name as `Sprite::Load` takes it; none if empty.
    std::string icon;
    /// No window. Frames run when asked for, and are drawn only for a screenshot or a capture.
    bool headless = true;
    std::uint64_t seed = 1;
};

/// One launch of the engine; only one may exist at a time. It owns the scene, the services and all per-launch state.
/// Throws std::runtime_error, with a line fit for the user, when there is no display or no asset folder.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// Runs frames in the window until it is closed or `Application::Quit` is called.
    void Run();
    /// Runs one frame, `seconds` of real time after the one before, without drawing it.
    void Frame(double seconds);
    /// Draws the scene as it stands and waits until the picture is finished. The next frame's pointers go by what it
    /// showed, so the scene is not to be changed between the two.
    void Draw();
    /// Before the first `Draw`: starts making the pictures that the scene shows, on other threads, while the window
    /// opens.
    void PrepareDraw();
    Pixels Screenshot();

    /// The application's pause: no frames are due until `Resume`.
    void Pause();
    void Resume(double secondsAway);
    void Resize(int width, int height);

private:
    void StepPhysics();
    void SetPaused(bool paused);
    /// Keeps what a picture shows, for the next frame's pointers.
    const std::vector<View>& Shown();

    Services::Lifetime services_;
    bool paused_ = false;
    /// What the last picture showed, and the frame that it followed; they point into the scene, which only game code
    /// changes, so they are good until it next runs.
    std::vector<View> shown_;
    long shownAfter_ = -1;
};

/// What game code may ask of the running program.
class Application {
public:
    static void Quit();
    static bool IsQuitting();
    /// The most frames a second that the window draws.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
};

}  // namespace dunkora
