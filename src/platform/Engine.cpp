#include "platform/Engine.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/WindowLoop.h"
#include "platform/animation/Tweens.h"
#include "platform/input/InputState.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Display.h"
#include "platform/render/Screen.h"
#include "platform/render/View.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Pointers.h"

namespace dunkora {
namespace {

struct ApplicationState {
    bool quitting = false;
    int targetFrameRate = 60;
};

void TellServices(const std::function<void(Service&)>& tell) {
    Services::ForEach([&](Service& service) { Guarded(nullptr, [&] { tell(service); }); });
}

}  // namespace

Engine::Engine(const EngineOptions& options) {
#ifdef __GLIBC__
    // Rasters are made on short-lived threads, and glibc would give each its own heap. What is freed in one is not
    // reused by the others, so the process would grow with every scene change, match after match.
    mallopt(M_ARENA_MAX, 1);
#endif
    // Missing assets are reported before a window opens, and the clock outlasts every service that reads it.
    Assets::Path({});
    TakeFileShortage();
    PerLaunch<Clock>();
    PerLaunch<World>();
    Random::Seed(options.seed);
    Screen::SetSize({options.width, options.height});
    Services::Provide(std::make_unique<Display>(options));
}

Engine::~Engine() {
    PerLaunch<World>().DestroyAll(/*keptOnesToo=*/true);
}

void Engine::Run() {
    WindowLoop(*this, Use<Display>()).Run();
}

void Engine::Frame(double seconds) {
    World& world = PerLaunch<World>();
    // The scene as the last frame left it is what the last picture showed, if one was drawn since.
    const std::vector<View>* shown = shownAfter_ == Time::FrameCount() ? &shown_ : nullptr;
    PerLaunch<Clock>().BeginFrame(seconds);
    PerLaunch<InputState>().BeginFrame();
    Guarded(nullptr, [shown] { PerLaunch<Pointers>().Dispatch(shown); });
    shownAfter_ = -1;
    TellServices(&Service::BeginFrame);
    world.StartNew();
    StepPhysics();
    world.RunPhase(&Component::Update);
    PerLaunch<Scheduler>().ResumeDue();
    PerLaunch<Tweens>().Advance();
    world.RunPhase(&Component::Animate);
    world.RunPhase(&Component::LateUpdate);
    world.StartNew();
    world.DestroyDoomed();
    if (world.IsSceneRequested()) {
        world.LoadRequestedScene([] { PerLaunch<PhysicsWorld>().RestoreDefaults(); });
        Use<Display>().SceneReplaced();
        // The new scene is drawn in this frame, so it is posed and laid out now.
        world.RunPhase(&Component::Animate);
        world.RunPhase(&Component::LateUpdate);
    }
    TellServices(&Service::EndFrame);
}

void Engine::StepPhysics() {
    Clock& clock = PerLaunch<Clock>();
    PhysicsWorld& physics = PerLaunch<PhysicsWorld>();
    if (clock.scale == 0) PerLaunch<InputState>().DropLatched();
    clock.inStep = true;
    while (clock.TakeStep()) {
        PerLaunch<InputState>().BeginStep();
        PerLaunch<World>().RunPhase(&Component::FixedUpdate);
        physics.Step();
    }
    clock.inStep = false;
    physics.Interpolate(clock.StepFraction());
}

const std::vector<View>& Engine::Shown() {
    shown_ = View::OfScreen();
    shownAfter_ = Time::FrameCount();
    return shown_;
}

void Engine::Draw() {
    Use<Display>().Present(Shown());
}

void Engine::PrepareDraw() {
    Use<Display>().Prepare(Shown());
}

Pixels Engine::Screenshot() {
    const glm::ivec2 size(Screen::Size());
    return Use<Display>().Capture(Shown(), size.x, size.y);
}

void Engine::Pause() {
    if (paused_) return;
    PerLaunch<Pointers>().Cancel();
    SetPaused(true);
    // The process may never be woken again.
    TellServices(&Service::EndFrame);
}

void Engine::Resume(double secondsAway) {
    if (!paused_) return;
    PerLaunch<Clock>().real += secondsAway;
    SetPaused(false);
}

void Engine::SetPaused(bool paused) {
    paused_ = paused;
    shownAfter_ = -1;
    TellServices([paused](Service& service) { service.OnApplicationPause(paused); });
    PerLaunch<World>().ForEachLive([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::Resize(int width, int height) {
    if (Screen::Size() == Vec2(width, height)) return;
    shownAfter_ = -1;
    Screen::SetSize({width, height});
    PerLaunch<World>().RunPhase(&Component::OnScreenResized);
}

void Application::Quit() {
    PerLaunch<ApplicationState>().quitting = true;
}

bool Application::IsQuitting() {
    return PerLaunch<ApplicationState>().quitting;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    PerLaunch<ApplicationState>().targetFrameRate = std::max(framesPerSecond, 1);
}

int Application::TargetFrameRate() {
    return PerLaunch<ApplicationState>().targetFrameRate;
}

}  // namespace dunkora
