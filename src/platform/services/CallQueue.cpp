#include "platform/services/CallQueue.h"

#include <utility>

namespace dunkora {
namespace {

/// A simulated game stops waiting for a service this slow, and plays on as a real one would.
constexpr std::chrono::seconds kNextFramePatience{6};

}  // namespace

CallQueue::CallQueue(Delivery delivery) : delivery_(delivery), thread_([this] { Run(); }) {}

CallQueue::~CallQueue() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void CallQueue::Post(Step work, Step then) {
    handlers_.push_back(std::move(then));
    const std::scoped_lock lock(mutex_);
    work_.push_back(std::move(work));
    changed_.notify_all();
}

void CallQueue::Deliver() {
    if (handlers_.empty()) return;
    if (delivery_ == Delivery::NextFrame) {
        fellBehind_ = !WaitUntilIdle(fellBehind_ ? std::chrono::seconds::zero() : kNextFramePatience);
    }
    std::unique_lock lock(mutex_);
    dueHandlers_ += std::exchange(finished_, 0);
    lock.unlock();

    // Counted off one by one, so that a handler that throws leaves the rest for the next frame.
    while (dueHandlers_ > 0) {
        --dueHandlers_;
        const Step handler = std::move(handlers_.front());
        handlers_.pop_front();
        handler();
    }
}

bool CallQueue::WaitUntilIdle(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, patience, [this] { return work_.empty(); });
}

void CallQueue::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !work_.empty(); });
        if (work_.empty()) return;

        const Step work = std::move(work_.front());
        lock.unlock();
        work();
        lock.lock();

        work_.pop_front();
        ++finished_;
        changed_.notify_all();
    }
}

}  // namespace dunkora
