#pragma once

#include <chrono>

#include <SDL.h>

#include "platform/Math.h"

namespace dunkora {

class Display;
class Engine;

/// Runs the engine in a window: turns SDL's events into input and pauses, and paces the frames.
class WindowLoop {
public:
    WindowLoop(Engine& engine, Display& display) : engine_(engine), display_(display) {}

    void Run();

private:
    /// Seconds since the last call.
    double Lap();
    void RunFrame();
    void WaitInBackground();
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void Handle(const SDL_KeyboardEvent& event);
    void FollowWindowSize();
    void Redraw();
    Vec2 ToScreen(int windowX, int windowY) const;

    Engine& engine_;
    Display& display_;
    std::chrono::steady_clock::time_point lapStart_ = std::chrono::steady_clock::now();
    bool minimised_ = false;
    bool unfocused_ = false;
};

}  // namespace dunkora
