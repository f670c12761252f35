#pragma once

#include <coroutine>
#include <memory>

namespace dunkora {

/// What a routine waits for. It resumes in a later frame, never in the same one.
class Wait {
public:
    double seconds;
    bool scaled;

protected:
    Wait(double length, bool followsTimeScale) : seconds(length), scaled(followsTimeScale) {}
};

/// Game time, which stands still at time scale 0.
class Seconds : public Wait {
public:
    explicit Seconds(double length) : Wait(length, true) {}
};

class UnscaledSeconds : public Wait {
public:
    explicit UnscaledSeconds(double length) : Wait(length, false) {}
};

class NextFrame : public Wait {
public:
    NextFrame() : Wait(0, false) {}
};

/// A timeline written as a coroutine; it does nothing until handed to `Component::StartRoutine`.
///
/// Take arguments by value and never make a capturing lambda a coroutine: both would dangle at the first wait. Only the
/// plain waits above can be awaited, because g++ 12 miscompiles richer `co_await` expressions. To wait for another
/// routine, start it and loop on `NextFrame()` while its handle is running.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }

        Wait wait = NextFrame();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct RunningRoutine;

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RunningRoutine> routine_;
};

}  // namespace dunkora
