/*
 * Turns delayed and repeated calls into routines, so that they start and end by the same rules as
 * any other routine of the component. The scheduler runs them, and the world acts on a changed
 * enabled flag once the component is awake. Handlers are only stored here, for
 * `Object::SendMessage` to look through.
 */
#include "platform/scene/Component.h"

#include "platform/Log.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Services.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace dunkora {
namespace {

Routine CallLater(double delay, std::function<void()> action) {
    co_await Seconds(delay);
    action();
}

/// Each call is timed from the first, so the lateness of a frame does not add up.
Routine CallRepeatedly(double delay, double period, std::function<void()> action) {
    // With a delay of 1 and a period of 2 from time 0, calls are due at 1, 3 and 5; if the first
    // comes at 1.1, the next wait is 1.9.
    for (double due = Time::Now() + delay;; due += period) {
        co_await Seconds(due - Time::Now());
        action();
    }
}

}  // namespace

void ThrowEmptyRef() {
    throw EngineError("an empty reference was followed");
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (awake_) PerLaunch<World>().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return PerLaunch<Scheduler>().Start(*this, std::move(routine));
}

RoutineHandle Component::Invoke(double delay, std::function<void()> action) {
    return StartRoutine(CallLater(delay, std::move(action)));
}

RoutineHandle Component::InvokeRepeating(double delay, double period, std::function<void()> action) {
    return StartRoutine(CallRepeatedly(delay, period, std::move(action)));
}

void Component::StopRoutines() {
    ++routineEpoch_;
}

void Component::Listen(std::string name, std::function<void()> handler) {
    Listen(std::move(name), [handler = std::move(handler)](int) { handler(); });
}

void Component::Listen(std::string name, std::function<void(int)> handler) {
    listeners_.push_back({std::move(name), std::move(handler)});
}

}  // namespace dunkora
