#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/Pixels.h"
#include "platform/scene/Services.h"

namespace dunkora {

/// Frames to write as one animated GIF. Every frame has the same size.
struct GifMovie {
    std::vector<std::shared_ptr<const Pixels>> frames;
    /// Hundredths of a second for each frame.
    int delay = 7;
    /// How often it plays after the first time; 0 is for ever, -1 once only.
    int loops = 0;
};

/// What an encoding thread reports, on that thread. A handler must not touch the scene: it may outlive it.
struct GifListener {
    /// From 0 to 1.
    std::function<void(int id, float fraction)> onProgress;
    std::function<void(int id, const std::string& file)> onSaved;
    std::function<void(int id, const std::string& error)> onFailed;
};

/// Writes animated GIFs on threads of its own, into one folder. Each encoding owns its frames, so whoever asked may be
/// gone by the time it ends. Closing the launch stops what is still running and waits for it; a file appears whole,
/// under its name, or not at all.
class GifEncoder : public Service {
public:
    explicit GifEncoder(std::filesystem::path folder);
    ~GifEncoder() override;

    const std::filesystem::path& Folder() const { return folder_; }

    /// Starts writing `file` and answers the encoding's id.
    int Encode(GifMovie movie, std::filesystem::path file, GifListener listener);
    /// Waits until no encoding runs.
    void Finish();

    /// "Dunkora_" and the local time, for example "Dunkora_2026_12_29_101502.gif".
    static std::string FileNameAt(std::int64_t utcSeconds);
    /// The work of one encoding, on the caller's thread. Throws std::runtime_error, leaving no file, if it cannot.
    static void Write(const GifMovie& movie, const std::filesystem::path& file,
                      const std::function<void(float)>& progress, std::stop_token stop = {});

private:
    struct Job {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> over;
    };

    void JoinFinished();

    std::filesystem::path folder_;
    std::vector<Job> jobs_;
    int lastId_ = 0;
};

}  // namespace dunkora
