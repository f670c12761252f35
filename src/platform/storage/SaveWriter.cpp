#include "platform/storage/SaveWriter.h"

#include <chrono>
#include <utility>

#include "platform/Log.h"
#include "platform/storage/SaveFile.h"

namespace dunkora {
namespace {

constexpr std::chrono::seconds kRetryDelay{2};

}  // namespace

SaveWriter::SaveWriter(SaveFile& file) : file_(file), thread_([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
    if (failing_) Log::Warn("The latest progress could not be saved; the last good save is kept");
}

void SaveWriter::Submit(PreferenceChanges changes) {
    const std::scoped_lock lock(mutex_);
    waiting_.Append(std::move(changes));
    changed_.notify_all();
}

void SaveWriter::Flush() {
    std::unique_lock lock(mutex_);
    const int flush = ++flushesAsked_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return flushesDone_ >= flush; });
}

void SaveWriter::Run() {
    const auto isUrgent = [this] { return stopping_ || flushesDone_ < flushesAsked_; };
    std::unique_lock lock(mutex_);
    for (bool isLastRound = false; !isLastRound;) {
        if (failing_) {
            changed_.wait_for(lock, kRetryDelay, isUrgent);
        } else {
            changed_.wait(lock, [&] { return isUrgent() || !waiting_.Empty(); });
        }
        isLastRound = stopping_;
        const int flushesServed = flushesAsked_;
        auto changes = std::exchange(waiting_, {});

        lock.unlock();
        const bool stored = changes.Empty() || TryWrite(changes);
        lock.lock();

        if (!stored) waiting_.Append(std::exchange(waiting_, std::move(changes)));
        failing_ = !stored;
        flushesDone_ = flushesServed;
        changed_.notify_all();
    }
}

bool SaveWriter::TryWrite(const PreferenceChanges& changes) {
    try {
        file_.Write(changes);
        return true;
    } catch (const DatabaseError& error) {
        if (!failing_) Log::Warn("Saving failed ({}); it will be tried again", error.what());
        return false;
    }
}

}  // namespace dunkora
