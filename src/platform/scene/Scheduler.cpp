/*
 * Start runs a routine up to its first wait at once, and ResumeDue carries on those whose wait has
 * ended. Stopping a routine, losing its owner or a change of the owner's epoch only makes
 * IsRunning answer false; the sweep at the end of ResumeDue then frees it.
 */
#include "platform/scene/Scheduler.h"

#include "platform/scene/Object.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace dunkora {
namespace {

/// Keeps the rounding of summed frame times from costing a wait one more frame.
constexpr double kTolerance = 1e-6;

double NowOn(bool scaled) {
    return scaled ? Time::Now() : Time::UnscaledNow();
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto running = routine_.lock();
    return running && Scheduler::IsRunning(*running);
}

void RoutineHandle::Stop() {
    if (const auto running = routine_.lock()) running->over = true;
}

bool Scheduler::IsRunning(const RunningRoutine& running) {
    return !running.over && running.owner && running.owner->routineEpoch_ == running.epoch;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    // With an inactive owner the routine is dropped without running a line, and the empty handle
    // reads as not running.
    if (!owner.object().IsActive()) return {};
    const auto running =
        std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), owner, owner.routineEpoch_});
    running->waitingSinceFrame = Time::FrameCount();
    routines_.push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

void Scheduler::ResumeDue() {
    // A stopped routine is only marked, and freed here: it may have been the one running when it was stopped.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        RunningRoutine& running = *routines_[i];
        // The frame check holds back a NextFrame, whose length of 0 makes it due at once. A wait
        // of 0.5 begun at 2.0 is due at 2.5, and a clock reading 2.4999995 already counts as
        // there.
        if (IsRunning(running) && running.waitingSinceFrame < Time::FrameCount() &&
            NowOn(running.scaled) + kTolerance >= running.due)
            Resume(running);
    }
    std::erase_if(routines_, [](const auto& running) { return !IsRunning(*running); });
}

void Scheduler::Resume(RunningRoutine& running) {
    const Routine::Handle handle = running.routine.handle_;
    // A routine that threw or ran to its end has no further wait to read, so it is marked over.
    if (!Guarded(&running.owner->object(), [&] { handle.resume(); }) || handle.done()) {
        running.over = true;
        return;
    }
    const Wait& wait = handle.promise().wait;
    running.scaled = wait.scaled;
    running.due = NowOn(wait.scaled) + wait.seconds;
    running.waitingSinceFrame = Time::FrameCount();
}

}  // namespace dunkora
