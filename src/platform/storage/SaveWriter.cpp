/*
 * Passes changes to a single writer thread through one waiting batch guarded by a mutex. Run takes
 * the whole batch, writes it with the mutex released so that Submit need not wait for the disk,
 * and puts it back if the write fails. One condition variable wakes both the writer and callers of
 * Flush, hence notify_all.
 */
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
    if (IsFailing()) Log::Warn("The latest progress could not be saved; the last good save is kept");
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
        if (IsFailing()) {
            // New changes do not cut this delay short; only a flush or the destructor does.
            changed_.wait_for(lock, kRetryDelay, isUrgent);
        } else {
            changed_.wait(lock, [&] { return isUrgent() || !waiting_.Empty(); });
        }
        // Both are read before the write, so a request that arrives during it gets a further
        // round. If flush 3 is asked while round 2 is writing, flushesDone_ becomes 2 and the loop
        // runs again at once.
        isLastRound = stopping_;
        const int flushesServed = flushesAsked_;
        auto changes = std::exchange(waiting_, {});

        lock.unlock();
        const WriteTrouble trouble = changes.Empty() ? WriteTrouble::None : TryWrite(changes);
        lock.lock();

        const bool stored = trouble == WriteTrouble::None;
        // The argument is evaluated first: the failed batch goes back into waiting_, and whatever
        // was submitted meanwhile is appended after it.
        if (!stored) waiting_.Append(std::exchange(waiting_, std::move(changes)));
        trouble_ = trouble;
        flushesDone_ = flushesServed;
        changed_.notify_all();
    }
}

WriteTrouble SaveWriter::TryWrite(const PreferenceChanges& changes) {
    try {
        file_.Write(changes);
        return WriteTrouble::None;
    } catch (const DatabaseError& error) {
        const WriteTrouble trouble = error.Trouble();
        if (trouble != trouble_) Log::Warn("Saving failed ({}); it will be tried again", error.what());
        return trouble;
    }
}

}  // namespace dunkora
