#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace dunkora {

/// When the answers of an outside service reach the game.
enum class Delivery {
    WhenReady,  ///< No frame ever waits.
    NextFrame,  ///< The next frame waits for them, so that a simulated game is repeatable.
};

/// Runs a service's slow work on one background thread, in order, and then each call's handler on the main thread.
class CallQueue {
public:
    using Step = std::function<void()>;

    explicit CallQueue(Delivery delivery);
    /// Finishes the work still waiting, and drops its handlers.
    ~CallQueue();

    /// `work` must not throw. `then` is called, and destroyed, on the main thread.
    void Post(Step work, Step then);
    /// Calls the handlers of finished work. Calls that they make in turn are left for a later frame.
    void Deliver();
    /// False if work is still going on after `patience`.
    bool WaitUntilIdle(std::chrono::milliseconds patience);

private:
    void Run();

    Delivery delivery_;
    bool fellBehind_ = false;
    std::deque<Step> handlers_;
    int dueHandlers_ = 0;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Step> work_;  ///< The front one stays here while it runs.
    int finished_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace dunkora
