#include "platform/WindowLoop.h"

#include <thread>
#include <utility>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioOutput.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/storage/Assets.h"
#include "platform/ui/InputField.h"

namespace dunkora {
namespace {

using Duration = std::chrono::duration<double>;

/// A frame's sleep ends this early, so that it never makes the frame miss the display's refresh.
constexpr Duration kSleepMargin{0.001};
/// Frames run after the focus is lost, so that the picture left behind shows the pause dialog fully open.
constexpr int kSettlingFrames = 4;

void PostFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    Input::Post(
        Touch{static_cast<int>(finger.fingerId & 0x7FFFFFFF), phase, Vec2(finger.x, 1 - finger.y) * Screen::Size()});
}

/// Without the handles to read its files, the game would start with words, pictures or sounds missing.
void RefuseShortLaunch() {
    if (auto shortage = TakeFileShortage()) throw std::runtime_error(*std::move(shortage));
}

}  // namespace

void WindowLoop::Run() {
    // The first frame is worked out and its pictures are begun before the window opens, which takes a while; they are
    // made as it does. It is opened only now, so that a launch that is refused never shows a window.
    const Vec2 asked = Screen::Size();
    engine_.Frame(Lap());
    RefuseShortLaunch();
    engine_.PrepareDraw();
    display_.Open();
    Log::Debug("The window is up");
    FollowWindowSize();
    // A window that came up at another size, as in full screen, is laid out for it before it is first drawn.
    if (Screen::Size() != asked) engine_.Frame(Lap());
    Redraw();
    RefuseShortLaunch();
    Log::Debug("The first scene is up");
    AllowLoadingSound();
    // The launch lasts until the scene that follows the first has been drawn, having read its words and pictures.
    const std::string firstScene = Scene::Name();
    for (bool launching = true; !Application::IsQuitting();) {
        std::this_thread::sleep_until(lapStart_ + Duration(1.0 / Application::TargetFrameRate()) - kSleepMargin);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        if (minimised_ || unfocused_)
            WaitInBackground();
        else
            RunFrame();
        if (launching) {
            RefuseShortLaunch();
            launching = Scene::Name() == firstScene;
        }
    }
}

double WindowLoop::Lap() {
    const auto now = std::chrono::steady_clock::now();
    return Duration(now - std::exchange(lapStart_, now)).count();
}

void WindowLoop::RunFrame() {
    // Text input stays off in a match, where an input method would swallow the keys.
    const bool typing = InputField::Focused() != nullptr;
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) typing ? SDL_StartTextInput() : SDL_StopTextInput();

    engine_.Frame(Lap());
    Redraw();
}

void WindowLoop::WaitInBackground() {
    engine_.Pause();
    for (int i = 0; i < kSettlingFrames; ++i) engine_.Frame(Time::kLongestFrame);
    Redraw();
    for (SDL_Event event; (minimised_ || unfocused_) && !Application::IsQuitting() && SDL_WaitEvent(&event);) {
        Handle(event);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) Redraw();
    }
    engine_.Resume(Lap());
}

void WindowLoop::FollowWindowSize() {
    engine_.Resize(display_.PixelSize().x, display_.PixelSize().y);
}

void WindowLoop::Redraw() {
    if (!minimised_) engine_.Draw();
}

Vec2 WindowLoop::ToScreen(int windowX, int windowY) const {
    // On a high-density display the window's coordinates are coarser than its pixels.
    glm::ivec2 window{1, 1};
    SDL_GetWindowSize(display_.Window(), &window.x, &window.y);
    return Vec2(windowX, window.y - windowY) / Vec2(window) * Screen::Size();
}

void WindowLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return Handle(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Handle(event.key);
        case SDL_TEXTINPUT: return Input::Post(TextEvent{event.text.text});
        case SDL_MOUSEMOTION:
            return Input::Post(MouseEvent{TouchPhase::Held, ToScreen(event.motion.x, event.motion.y)});
        case SDL_MOUSEWHEEL: return Input::Post(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::Post(MouseEvent{event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                                          ToScreen(event.button.x, event.button.y)});
        case SDL_FINGERDOWN: return PostFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return PostFinger(event.tfinger, TouchPhase::Held);
        case SDL_FINGERUP: return PostFinger(event.tfinger, TouchPhase::Ended);
        default: return;
    }
}

void WindowLoop::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return FollowWindowSize();
        case SDL_WINDOWEVENT_LEAVE: return Input::Post(MouseEvent{TouchPhase::Held, {-1, -1}});
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; return;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: minimised_ = false; return;
        case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = true; return;
        case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = minimised_ = false; return;
        default: return;
    }
}

void WindowLoop::Handle(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    const SDL_Scancode code = event.keysym.scancode;
    if (down && code == SDL_SCANCODE_BACKSPACE) Input::Post(TextEvent{"\b"});
    if (event.repeat) return;
    if (down && code == SDL_SCANCODE_F11) return display_.ToggleFullscreen();
    Input::Post(KeyEvent{code == SDL_SCANCODE_KP_ENTER ? Key::Return : static_cast<Key>(code), down});
}

}  // namespace dunkora
