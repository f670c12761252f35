/*
 * Turns a movie's frames into one animated GIF with a single palette for them all. Encode starts a
 * thread for each movie, and Write does the work there: MedianCut picks the colours, Refine fits
 * them to the shades counted by Shades and builds a table from colour bin to palette entry, and
 * the frames are mapped through that table. The cgif library hands its bytes to Keep, and the disk
 * is touched only once they are complete. The list of jobs has no lock, so Encode and Finish
 * belong on one thread.
 */
#include "platform/services/GifEncoder.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <stdexcept>

#include <cgif.h>
#include <fmt/format.h>
#include <gif_lib.h>

#include "platform/storage/DataFolder.h"

namespace dunkora {
namespace {

// The most a GIF palette can hold, which also lets a palette index fit in one byte.
constexpr int kColours = 256;
/// The median cut sees at most this many pixels, taken evenly from every frame.
constexpr std::size_t kLargestSample = std::size_t{1} << 17;
/// Passes that move each colour of the palette to the middle of the pixels nearest it, which takes the banding out of
/// gradients that the median cut leaves.
constexpr int kRefinements = 4;
/// Colours are told apart by their top six bits in the refinement and in the mapping.
constexpr int kBinBits = 6;
constexpr int kBins = 1 << (3 * kBinBits);
/// Shares of the progress: the palette, then the frames one by one.
constexpr float kPaletteShare = 0.2f;

using Rgb = std::array<float, 3>;

// Packs the top six bits of red, green and blue into one index and ignores alpha. The pixel (255,
// 128, 4) drops to (63, 32, 1), which gives 63 * 4096 + 32 * 64 + 1 = 260097.
int BinOf(const std::uint8_t* pixel) {
    constexpr int kDrop = 8 - kBinBits;
    return (pixel[0] >> kDrop) << (2 * kBinBits) | (pixel[1] >> kDrop) << kBinBits | pixel[2] >> kDrop;
}

// The squared distance. It is only compared with others of its kind, so the root would change
// nothing.
float Distance(const Rgb& a, const Rgb& b) {
    const float r = a[0] - b[0], g = a[1] - b[1], bl = a[2] - b[2];
    return r * r + g * g + bl * bl;
}

/// One shade of the movie: how many pixels fall in it, and their mean colour.
struct Shade {
    int bin;
    double count;
    Rgb mean;
};

// Reduces the movie to its occupied bins, so that Refine works through at most kBins shades
// instead of every pixel. The means keep the full eight bits of each channel, so the palette is
// not tied to the coarse steps of the bins.
std::vector<Shade> Shades(const GifMovie& movie) {
    struct Sum {
        double count = 0, r = 0, g = 0, b = 0;
    };
    std::vector<Sum> sums(kBins);
    for (const auto& frame : movie.frames)
        for (std::size_t i = 0; i < frame->rgba.size(); i += 4) {
            const std::uint8_t* pixel = &frame->rgba[i];
            Sum& sum = sums[BinOf(pixel)];
            sum.count += 1, sum.r += pixel[0], sum.g += pixel[1], sum.b += pixel[2];
        }
    std::vector<Shade> shades;
    for (int bin = 0; bin < kBins; ++bin)
        if (const Sum& sum = sums[bin]; sum.count > 0)
            shades.push_back({bin,
                              sum.count,
                              {static_cast<float>(sum.r / sum.count), static_cast<float>(sum.g / sum.count),
                               static_cast<float>(sum.b / sum.count)}});
    return shades;
}

/// giflib's median cut, over a sample of the pixels.
std::vector<Rgb> MedianCut(const GifMovie& movie) {
    std::size_t total = 0;
    for (const auto& frame : movie.frames) total += frame->rgba.size() / 4;
    // A small movie divides to 0 here, and with a step of 0 the loop below would never move on.
    const std::size_t step = std::max<std::size_t>(1, total / kLargestSample);
    std::vector<GifByteType> red, green, blue;
    for (const auto& frame : movie.frames)
        for (std::size_t i = 0; i < frame->rgba.size(); i += 4 * step) {
            red.push_back(frame->rgba[i]);
            green.push_back(frame->rgba[i + 1]);
            blue.push_back(frame->rgba[i + 2]);
        }
    std::vector<GifByteType> indices(red.size());
    std::array<GifColorType, kColours> map{};
    int size = kColours;
    // The sample is passed as an image one pixel high, since only its colours matter. `size` goes
    // in as the largest palette allowed and comes back as the number of entries made, which can be
    // smaller. The indices are required by the call but not used afterwards.
    if (GifQuantizeBuffer(static_cast<unsigned>(red.size()), 1, &size, red.data(), green.data(), blue.data(),
                          indices.data(), map.data()) == GIF_ERROR)
        throw std::runtime_error("cannot choose the colours");
    std::vector<Rgb> palette;
    for (int i = 0; i < size; ++i)
        palette.push_back(
            {static_cast<float>(map[i].Red), static_cast<float>(map[i].Green), static_cast<float>(map[i].Blue)});
    return palette;
}

/// Refines the palette and answers, for every bin, the palette entry that stands for it.
std::vector<std::uint8_t> Refine(std::vector<Rgb>& palette, const std::vector<Shade>& shades) {
    std::vector<std::uint8_t> nearest(kBins);
    // With four refinements this runs five times. The last pass only assigns shades, so that the
    // table matches the palette as it finally stands.
    for (int pass = 0; pass <= kRefinements; ++pass) {
        std::vector<std::array<double, 4>> sums(palette.size());
        for (const Shade& shade : shades) {
            std::size_t best = 0;
            float bestDistance = Distance(shade.mean, palette[0]);
            for (std::size_t entry = 1; entry < palette.size(); ++entry)
                if (const float distance = Distance(shade.mean, palette[entry]); distance < bestDistance)
                    best = entry, bestDistance = distance;
            // Bins without a shade keep entry 0. They are never looked up, because the frames
            // being mapped are the ones the shades were counted from.
            nearest[shade.bin] = static_cast<std::uint8_t>(best);
            auto& sum = sums[best];
            sum[0] += shade.count;
            // Weighted by pixels: three of value 10 and one of value 50 move the entry to (30 +
            // 50) / 4 = 20. An entry that no shade chose stays where it is, as it has no count to
            // divide by.
            for (int c = 0; c < 3; ++c) sum[c + 1] += shade.count * shade.mean[c];
        }
        if (pass == kRefinements) break;
        for (std::size_t entry = 0; entry < palette.size(); ++entry)
            if (sums[entry][0] > 0)
                for (int c = 0; c < 3; ++c) palette[entry][c] = static_cast<float>(sums[entry][c + 1] / sums[entry][0]);
    }
    return nearest;
}

/// The GIF as the encoder hands it over, kept until it is whole.
struct Encoded {
    std::string bytes;
    bool failed = false;
};

// Called from C code, which an exception must not pass through, so running out of memory becomes
// an error code and a flag that Write checks at the end.
int Keep(void* encoded, const std::uint8_t* bytes, std::size_t size) {
    auto& into = *static_cast<Encoded*>(encoded);
    try {
        into.bytes.append(reinterpret_cast<const char*>(bytes), size);
        return CGIF_OK;
    } catch (const std::bad_alloc&) {
        into.failed = true;
        return CGIF_EALLOC;
    }
}

}  // namespace

GifEncoder::GifEncoder(std::filesystem::path folder) : folder_(std::move(folder)) {}

GifEncoder::~GifEncoder() {
    // All are told to stop before the first is joined, so they wind down side by side and not one
    // after another.
    for (Job& job : jobs_) job.thread.request_stop();
    // Each thread is joined as its job is destroyed.
}

int GifEncoder::Encode(GifMovie movie, std::filesystem::path file, GifListener listener) {
    JoinFinished();
    const int id = ++lastId_;
    // Shared by the thread and its job, so the flag stays valid when the vector moves its jobs.
    auto over = std::make_shared<std::atomic<bool>>(false);
    jobs_.push_back({std::jthread([movie = std::move(movie), file = std::move(file), listener = std::move(listener), id,
                                   over](std::stop_token stop) {
                         // An exception that left the thread's function would end the program, so
                         // a failure goes to `onFailed`, and so does a stop. An exception from
                         // `onProgress` or `onSaved` lands there too.
                         try {
                             Write(
                                 movie, file,
                                 [&](float fraction) {
                                     if (listener.onProgress) listener.onProgress(id, fraction);
                                 },
                                 stop);
                             if (listener.onSaved) listener.onSaved(id, file.string());
                         } catch (const std::exception& error) {
                             if (listener.onFailed) listener.onFailed(id, error.what());
                         }
                         // Set after the last handler has returned, so whoever sees it has next to
                         // nothing left to wait for when joining.
                         over->store(true, std::memory_order_release);
                     }),
                     over});
    return id;
}

// Asks nobody to stop, so running encodings still save their files. A handler must not call this,
// since its thread would wait for itself.
void GifEncoder::Finish() {
    for (Job& job : jobs_) job.thread.join();
    jobs_.clear();
}

void GifEncoder::JoinFinished() {
    std::erase_if(jobs_, [](const Job& job) { return job.over->load(std::memory_order_acquire); });
}

std::string GifEncoder::FileNameAt(std::int64_t utcSeconds) {
    const std::time_t time = utcSeconds;
    std::tm local{};
    localtime_r(&time, &local);
    // The C library counts years from 1900 and months from 0: 126 and 11 are written as 2026_12.
    return fmt::format("Dunkora_{:04}_{:02}_{:02}_{:02}{:02}{:02}.gif", local.tm_year + 1900, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

void GifEncoder::Write(const GifMovie& movie, const std::filesystem::path& file,
                       const std::function<void(float)>& progress, std::stop_token stop) {
    if (movie.frames.empty()) throw std::runtime_error("there are no frames");
    const int width = movie.frames.front()->width;
    const int height = movie.frames.front()->height;
    // The mapping below reads four bytes for every pixel of the first frame's size, so a smaller
    // buffer would be read past its end. A frame of 320 by 180 must hold 230400 bytes.
    for (const auto& frame : movie.frames)
        if (frame->width != width || frame->height != height || frame->rgba.size() != 4u * width * height)
            throw std::runtime_error("the frames differ in size");

    std::vector<Rgb> colours = MedianCut(movie);
    const std::vector<std::uint8_t> nearest = Refine(colours, Shades(movie));
    std::vector<std::uint8_t> palette;
    // Adding a half before the fraction is cut off rounds to the nearest value: 127.6 becomes 128,
    // not 127.
    for (const Rgb& colour : colours)
        for (float channel : colour)
            palette.push_back(static_cast<std::uint8_t>(std::clamp(channel + 0.5f, 0.f, 255.f)));
    progress(kPaletteShare);

    // Kept in memory until it is whole, and written only then, so that a stopped encoding leaves nothing.
    Encoded encoded;
    CGIF_Config config{};
    config.pGlobalPalette = palette.data();
    config.pWriteFn = Keep;
    // `encoded` has to outlive `gif`, because closing the GIF can still write through this
    // pointer.
    config.pContext = &encoded;
    // A `numLoops` of 0 means for ever to cgif, so playing once needs the flag: -1 gives the flag,
    // 0 gives no flag and 0 loops, 3 gives 3 loops.
    config.attrFlags = CGIF_ATTR_IS_ANIMATED | (movie.loops < 0 ? CGIF_ATTR_NO_LOOP : 0);
    config.width = static_cast<std::uint16_t>(width);
    config.height = static_cast<std::uint16_t>(height);
    config.numGlobalPaletteEntries = static_cast<std::uint16_t>(colours.size());
    config.numLoops = static_cast<std::uint16_t>(std::max(movie.loops, 0));
    CGIF* gif = cgif_newgif(&config);
    if (!gif) throw std::runtime_error(fmt::format("cannot write {}", file.string()));

    std::vector<std::uint8_t> indices(static_cast<std::size_t>(width) * height);
    int result = CGIF_OK;
    for (std::size_t n = 0; n < movie.frames.size() && result == CGIF_OK; ++n) {
        // Looked at once per frame, so a stop asked for during the palette work takes effect here.
        // The GIF is closed first to release it.
        if (stop.stop_requested()) {
            cgif_close(gif);
            throw std::runtime_error("stopped");
        }
        const std::vector<std::uint8_t>& rgba = movie.frames[n]->rgba;
        for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = nearest[BinOf(&rgba[4 * i])];
        CGIF_FrameConfig frame{};
        frame.pImageData = indices.data();
        frame.delay = static_cast<std::uint16_t>(movie.delay);
        // Stores only the rectangle that differs from the frame before, which keeps a mostly still
        // picture small.
        frame.genFlags = CGIF_FRAME_GEN_USE_DIFF_WINDOW;
        result = cgif_addframe(gif, &frame);
        // Four frames report 0.4, 0.6, 0.8 and 1 after the palette's 0.2. The 1 comes before the
        // file is written, so only `onSaved` tells that it is there.
        progress(kPaletteShare + (1 - kPaletteShare) * static_cast<float>(n + 1) / movie.frames.size());
    }
    // Closed even after a failed frame, because this also frees the encoder. Its own result counts
    // as well, since the end of the GIF is written here.
    const int closed = cgif_close(gif);
    if (result != CGIF_OK || closed != CGIF_OK || encoded.failed) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
    CreatePrivateFolder(file.parent_path());
    WritePrivateFile(file, encoded.bytes);
}

}  // namespace dunkora
