/*
 * Runs the game inside this process, one frame at a time, and plays it by posting input events for
 * the next frame to read. Waits and taps are built on `Frame`, which also turns logged engine
 * errors into a `PlayFailure`. Time is counted in frames, save in `UntilFile`, which goes by the
 * real clock. `options` outlives each game and carries the clock and seed from one launch to the
 * next. `Launch` or `LaunchInto` must come before anything that needs a running engine.
 */
#include "driver/Driver.h"

#include <chrono>
#include <filesystem>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <fnmatch.h>

#include "platform/Log.h"
#include "platform/render/Screen.h"
#include "platform/render/View.h"
#include "platform/scene/Scene.h"
#include "platform/services/Device.h"
#include "platform/ui/InputField.h"
#include "scenes/shared/PersistentObjects.h"

namespace dunkora {
namespace {

/// Clear of the ids that scripts and the bot choose.
constexpr int kTappingFinger = 1000;
constexpr const char* kBareScene = "Bare";

/// How far a button lies outside its scroll view's window. One that is inside may still be under a bar along an edge,
/// so it is measured from the window's middle half.
Vec2 WayOutOfView(const SeenButton& button) {
    const Bounds& window = button.window;
    // For a window from 0 to 400 the middle half is 100 to 300, so a button at 350 is 50 out. One
    // at 450 is outside, is measured from the whole window, and is 50 out as well.
    const Bounds view = window.Contains(button.middle) ? Bounds::Around(window.Centre(), window.Size() / 2.f) : window;
    return button.middle - glm::clamp(button.middle, view.min, view.max);
}

/// Turns the wheel one notch over a button's scroll view, toward the button.
void ScrollToward(const SeenButton& button) {
    // The pointer is put over the scroll view before the wheel turns.
    Input::Post(MouseEvent{TouchPhase::Held, button.window.Centre()});
    Input::Post(WheelEvent{glm::sign(WayOutOfView(button))});
}

/// The topmost button of that name, if a touch would work it.
std::optional<SeenButton> FindTappable(std::string_view name) {
    std::optional<SeenButton> outOfView;
    const std::vector<View> views = View::OfScreen();
    for (const SeenButton& button : ShownButtons(views)) {
        if (!button.interactable || !button.Matches(name)) continue;
        // The first uncovered match settles the search, even when it would not take a press.
        if (button.IsUncovered(views)) return button.TakesPress(views) ? std::optional(button) : std::nullopt;
        const bool clipped = button.window != Bounds{{}, Screen::Size()} && WayOutOfView(button) != Vec2(0);
        if (clipped && !outOfView) outOfView = button;
    }
    // Looking has a side effect: each failed call scrolls one notch, so asking again frame after
    // frame, as `Tap` does, brings the button into view.
    if (outOfView) ScrollToward(*outOfView);
    return std::nullopt;
}

}  // namespace

Driver::Driver(LaunchOptions launchOptions) : options(std::move(launchOptions)) {
    if (options.dataDir.empty()) options.dataDir = folder_.Path();
    // Drops errors logged before this driver existed, which would otherwise fail its first frame.
    Log::TakeErrors();
}

Game& Driver::Open() {
    // The game is built but not started, so `RunningEngine` still throws after this alone.
    if (!game_) game_ = std::make_unique<Game>(options);
    return *game_;
}

void Driver::Launch() {
    // A game that was only opened is kept and started, not replaced.
    if (started_) Close();
    Open().Start();
    started_ = true;
    Frame();
}

void Driver::LaunchInto(const std::function<void()>& build) {
    if (started_) Close();
    Open();
    // The scene is loaded first with the persistent objects alone, then again under the same name
    // with `build`, which can thus count on a frame having run with them.
    Scene::Register(kBareScene, BuildPersistentObjects);
    Scene::Load(kBareScene);
    started_ = true;
    Frame();
    if (!build) return;
    Scene::Register(kBareScene, build);
    Scene::Load(kBareScene);
    Frame();
}

void Driver::Close() {
    if (!game_) return;
    // Read while the game still exists. The next one is built from `options`, so its clock goes on
    // from here.
    options.clock = Use<Device>().UtcSeconds();
    // Two launches in a row should no more draw the same numbers here than they do for a player.
    if (started_) ++options.engine.seed;
    game_.reset();
    started_ = false;
    // Comes last, so that even when it throws the driver is closed and can launch again.
    ThrowEngineErrors();
}

void Driver::SwitchProfile(std::string name) {
    Close();
    options.profile = std::move(name);
}

void Driver::DeleteProfile() {
    // Closed first, so that nothing the game writes on its way out can bring the folder back.
    Close();
    std::filesystem::remove_all(options.SaveFolder());
}

Engine& Driver::RunningEngine() {
    if (!started_) throw PlayFailure("the app has not been launched");
    return game_->engine();
}

void Driver::ThrowEngineErrors() {
    if (const auto errors = Log::TakeErrors(); !errors.empty())
        throw PlayFailure(fmt::format("engine error: {}", fmt::join(errors, "; ")));
}

void Driver::Frame() {
    runFrame(RunningEngine(), 1.0 / framesPerSecond);
    ThrowEngineErrors();
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: at 60 a second, 0.05 s is 3 frames and 0.005 s is none.
    for (auto frames = std::llround(seconds * framesPerSecond); frames > 0; --frames) Frame();
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    RunningEngine();
    // The condition is checked before the first frame and again after the last, so 0 seconds means
    // one check and no frame.
    for (auto frames = std::llround(seconds * framesPerSecond); !condition(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

void Driver::UntilScene(std::string_view name, double seconds) {
    if (!RunUntil([&] { return Scene::Name() == name; }, seconds))
        throw PlayFailure(fmt::format("the scene {} did not come within {} s", name, seconds));
}

void Driver::UntilText(std::string_view text, double seconds) {
    if (!RunUntil([&] { return IsTextVisible(text); }, seconds))
        throw PlayFailure(fmt::format("the text \"{}\" did not appear within {} s", text, seconds));
}

void Driver::UntilFile(std::string_view pattern, double seconds) {
    constexpr auto kPause = std::chrono::milliseconds(5);
    // `fnmatch` needs a terminated string, which a view does not promise.
    const std::string wanted(pattern);
    const auto matches = [&] {
        for (const auto& entry : std::filesystem::directory_iterator(options.dataDir))
            if (fnmatch(wanted.c_str(), entry.path().filename().c_str(), 0) == 0) return true;
        return false;
    };
    RunningEngine();
    // Real time, with a short sleep per frame, gives work outside the frame loop a chance to
    // finish the file.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!matches()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw PlayFailure(fmt::format("no file {} appeared within {} s", pattern, seconds));
        Frame();
        std::this_thread::sleep_for(kPause);
    }
}

void Driver::Background(double seconds) {
    RunningEngine().Pause();
    // The absence is only reported to the engine, so hours away cost a single frame here.
    RunningEngine().Resume(seconds);
    Frame();
}

void Driver::Tap(std::string_view button, double seconds) {
    // A button that is sliding in would be gone from under the finger, so it must be found twice in the same place.
    constexpr float kRestingPixelsPerSecond = 120;
    std::optional<SeenButton> target;
    const auto isResting = [&] {
        // `before` gets the last frame's find and `target` the new one. At 60 frames a second the
        // button may move 2 pixels between them. A frame without a find starts the count again.
        const auto before = std::exchange(target, FindTappable(button));
        return before && target &&
               glm::distance(before->middle, target->middle) * static_cast<float>(framesPerSecond) <=
                   kRestingPixelsPerSecond;
    };
    if (!RunUntil(isResting, seconds))
        throw PlayFailure(fmt::format("no button \"{}\" could be tapped within {} s", button, seconds));
    TapAt(target->middle);
}

void Driver::TapAt(Vec2 pixel) {
    // Each phase gets its own frame, so the game sees the finger down before it lifts.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Finger(phase, kTappingFinger, pixel / Screen::Size());
        Frame();
    }
}

void Driver::Finger(TouchPhase phase, int id, Vec2 fraction) {
    RunningEngine();
    // Only queues the touch; the caller has to run a frame for it to act.
    Input::Post(Touch{id, phase, fraction * Screen::Size()});
}

void Driver::PressKey(Key key) {
    // Long enough for a physics step to see each edge.
    constexpr double kHoldSeconds = 0.05;
    for (const bool down : {true, false}) {
        RunningEngine();
        Input::Post(KeyEvent{key, down});
        // Guarantees a frame per edge even at a rate so low that the hold rounds to none.
        Frame();
        Wait(kHoldSeconds);
    }
}

void Driver::Type(const std::string& text) {
    if (!RunUntil([] { return InputField::Focused() != nullptr; }, 1)) throw PlayFailure("no field has the keyboard");
    // An empty text is posted as a backspace, so the field still gets an event before Return.
    Input::Post(TextEvent{text.empty() ? "\b" : text});
    PressKey(Key::Return);
}

void Driver::Shot(const std::filesystem::path& file) {
    const bool saved = RunningEngine().Screenshot().SavePng(file);
    // Engine errors go first, as they may say why the picture was not saved.
    ThrowEngineErrors();
    if (!saved) throw PlayFailure("cannot write " + file.string());
}

}  // namespace dunkora
