#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/storage/PreferenceValue.h"
#include "platform/storage/WriteTrouble.h"

namespace dunkora {

class SaveFile;

/// Writes changes to the save on a thread of its own, so that a slow disk never costs a frame.
/// Changes that fail are kept, beneath any newer ones, and tried again until they are stored.
class SaveWriter {
public:
    explicit SaveWriter(SaveFile& file);
    /// Makes one last attempt at whatever is still waiting.
    ~SaveWriter();

    void Submit(PreferenceChanges changes);
    /// Waits until everything submitted has been tried once more.
    void Flush();
    bool IsFailing() const { return trouble_ != WriteTrouble::None; }
    /// Why the latest attempt failed, or None.
    WriteTrouble Trouble() const { return trouble_; }

private:
    void Run();
    WriteTrouble TryWrite(const PreferenceChanges& changes);

    SaveFile& file_;
    std::mutex mutex_;
    std::condition_variable changed_;
    PreferenceChanges waiting_;
    int flushesAsked_ = 0;
    int flushesDone_ = 0;
    bool stopping_ = false;
    std::atomic<WriteTrouble> trouble_ = WriteTrouble::None;
    std::thread thread_;
};

}  // namespace dunkora
