/*
 * Finds a texture for a picture at a wanted scale, or arranges for one to be made. `ForSprite` and
 * `ForText` let `Choose` search the picture's family, and queue a job when it adds a blank entry.
 * `RasteriseMissing` runs the queued jobs and uploads their rasters; `RasteriseAhead` starts the
 * same work on a background thread, and the next `RasteriseMissing` joins it and uploads. Jobs
 * point straight at their textures, which is why a family keeps them in a list, where adding or
 * removing others does not move them.
 */
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "platform/scene/Time.h"

namespace dunkora {
namespace {

// A texture's scale over the one wanted.
constexpr float kExactWithin = 0.02f;
// A usable texture is enlarged by at most 1 / 0.8 = 1.25, or shrunk to no less than a third.
constexpr float kSmallestUsable = 0.8f;
constexpr float kLargestUsable = 3.f;

constexpr float kLongestSide = 4096;
constexpr float kLargestEm = 600;
/// A size that is asked for over this many frames has settled.
constexpr long kSettlingFrames = 4;
constexpr float kSettledWithin = 0.001f;
constexpr double kIdleSeconds = 8;
constexpr double kEvictionPeriod = 1;
/// Textures that are not on the screen are dropped early when together they are larger than this.
constexpr std::size_t kIdleBudget = std::size_t{12} << 20;

}  // namespace

const Texture* TextureCache::ForSprite(const Sprite& sprite, float scale) {
    const auto& source = sprite.Definition();
    const float longest = std::max(source->size.x, source->size.y);
    // Keeps the longer side between 2 and 4096 pixels: a sprite of 100 by 50 may have scales from
    // 0.02 to 40.96.
    scale = std::clamp(scale, 2 / longest, kLongestSide / longest);
    Texture* blank = nullptr;
    const Texture* texture = Choose(sprites_[source->name], scale, blank);
    // The job shares ownership of the source, so the sprite that asked may go before it runs.
    if (blank) jobs_.push_back({blank, [source, scale] { return RasteriseSprite(*source, scale); }, true});
    return texture;
}

const Texture* TextureCache::ForText(std::string_view line, Font font, float scale, float outline) {
    scale = std::clamp(scale, 2.f, kLargestEm);
    Texture* blank = nullptr;
    const Texture* texture =
        Choose(texts_[fmt::format("{}/{:.3f}/{}", static_cast<int>(font), outline, line)], scale, blank);
    // The job takes its own copy of the line, since the view may not last until it runs. The
    // closing false keeps text on the thread that calls `RasteriseMissing`.
    if (blank)
        jobs_.push_back(
            {blank, [=, text = std::string(line)] { return RasteriseText(text, font, scale, outline); }, false});
    return texture;
}

const Texture* TextureCache::ForPixels(const std::shared_ptr<const Pixels>& pixels) {
    // Nothing can be uploaded before there is a renderer.
    if (!renderer_) return nullptr;
    // Matched by the identity of the shared object, so pixels changed in place would go on showing
    // their old texture.
    auto upload = std::ranges::find_if(uploads_, [&](const Upload& each) { return each.source.lock() == pixels; });
    if (upload == uploads_.end()) {
        upload = uploads_.insert(upload, {pixels, {nullptr, {{0, 0}, {1, 1}}}});
        Fill(upload->texture, *pixels, false);
    }
    upload->texture.lastUsed = Time::UnscaledNow();
    return &upload->texture;
}

const Texture* TextureCache::Choose(Family& family, float scale, Texture*& blank) {
    const auto misfit = [scale](const Texture& texture) { return std::abs(texture.scale / scale - 1); };
    Texture* best = nullptr;
    for (Texture& texture : family.textures) {
        const float ratio = texture.scale / scale;
        if (ratio >= kSmallestUsable && ratio <= kLargestUsable && (!best || misfit(texture) < misfit(*best)))
            best = &texture;
    }
    // A size that is only seen once, as in a screenshot, has nothing to wait for.
    const bool inUse = best && Time::UnscaledNow() - best->lastUsed <= Time::kLongestFrame;
    // Within 2% counts as exact. A looser match serves only while it is in recent use and the
    // wanted scale is still moving; `HasSettled` comes last because asking it also records the
    // want.
    if (best && (misfit(*best) <= kExactWithin || (inUse && !HasSettled(family, scale)))) {
        best->lastUsed = Time::UnscaledNow();
        return best;
    }
    // The entry carries its scale before it has any pixels, so a second lookup at that scale finds
    // it as an exact match and queues no second job.
    blank = &family.textures.emplace_back(Texture{nullptr, {}, scale, 0, Time::UnscaledNow()});
    return nullptr;
}

bool TextureCache::HasSettled(Family& family, float scale) {
    const long now = Time::FrameCount();
    std::erase_if(family.wants, [now](const Want& want) { return now - want.frame > 2 * kSettlingFrames; });
    // A want keeps the frame it was first seen in: a scale first wanted in frame 10 has settled
    // from frame 14, and is forgotten from frame 19, when the wait starts again.
    for (const Want& want : family.wants)
        if (std::abs(want.scale / scale - 1) <= kSettledWithin) return now - want.frame >= kSettlingFrames;
    family.wants.push_back({scale, now});
    return false;
}

bool TextureCache::RasteriseMissing() {
    // The worker writes to `ahead_` until it ends, so it must be joined before the jobs are taken.
    // Those it finished are marked `made` and are not run again; text jobs it had to leave are
    // made here.
    if (aheadWorker_.joinable()) aheadWorker_.join();
    std::vector<Job> jobs = std::exchange(ahead_, {});
    std::ranges::move(jobs_, std::back_inserter(jobs));
    jobs_.clear();
    if (jobs.empty()) return false;
    Make(jobs, true);
    for (Job& job : jobs) {
        job.texture->area = job.result.area;
        Fill(*job.texture, job.result.pixels, job.result.opaque);
        // The driver has its own copy now, and a new scene's rasters together are many megabytes.
        job.result.pixels = {};
    }
    return true;
}

void TextureCache::RasteriseAhead() {
    // Joined before `ahead_` grows, as growing would move the jobs from under a running worker.
    if (aheadWorker_.joinable()) aheadWorker_.join();
    std::ranges::move(jobs_, std::back_inserter(ahead_));
    jobs_.clear();
    aheadWorker_ = std::jthread([this] { Make(ahead_, false); });
}

void TextureCache::Make(std::vector<Job>& jobs, bool callerToo) {
    const auto isShared = [](const Job& job) { return job.anyThread && !job.made; };
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The shared counter gives each index to one thread, so no two threads touch the same job.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            if (!isShared(jobs[i])) continue;
            jobs[i].result = jobs[i].rasterise();
            jobs[i].made = true;
        }
    };
    // Counted before any worker starts, because from then on `made` is being written.
    const auto shared = static_cast<unsigned>(std::ranges::count_if(jobs, isShared));
    // This thread works too, so 5 shared jobs on 4 hardware threads start 3 workers. Declared
    // after `next` and `work`, the workers are joined on return before those are destroyed.
    std::vector<std::jthread> workers;
    while (workers.size() + 1 < std::min(shared, std::thread::hardware_concurrency())) workers.emplace_back(work);
    if (callerToo) {
        // The workers are writing the shared jobs' `made` meanwhile: only this thread's jobs may be looked at.
        for (Job& job : jobs) {
            if (job.anyThread || job.made) continue;
            job.result = job.rasterise();
            job.made = true;
        }
    }
    work();
}

void TextureCache::Fill(Texture& texture, const Pixels& pixels, bool opaque) {
    if (pixels.rgba.empty()) return;
    texture.handle.reset(SDL_CreateTexture(renderer_, opaque ? SDL_PIXELFORMAT_BGR888 : SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height));
    if (!texture.handle) return;
    texture.bytes = pixels.rgba.size();
    texture.opaque = opaque;
    texture.serial = ++lastSerial_;
    // Both formats take four bytes a pixel, the opaque one ignoring the fourth, so one row length
    // fits either.
    SDL_UpdateTexture(texture.handle.get(), nullptr, pixels.rgba.data(), pixels.width * 4);
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
}

void TextureCache::EndPicture() {
    const double now = Time::UnscaledNow();
    // An upload lasts only while pictures keep asking for it. This relies on the clock standing
    // still within a picture, so that whatever was asked for carries exactly `now`.
    uploads_.remove_if([now](const Upload& upload) { return upload.texture.lastUsed < now; });
    if (now < nextEviction_) return;
    nextEviction_ = now + kEvictionPeriod;
    Evict();
}

void TextureCache::DropUnused() {
    const double now = Time::UnscaledNow();
    const auto unused = [&](const Texture& texture) {
        // A queued job holds a bare pointer to its texture, so a texture with a job in either
        // queue has to stay.
        const auto isFor = [&texture](const Job& job) { return job.texture == &texture; };
        return texture.lastUsed < now && std::ranges::none_of(jobs_, isFor) && std::ranges::none_of(ahead_, isFor);
    };
    for (auto* families : {&sprites_, &texts_}) {
        for (auto& [name, family] : *families) family.textures.remove_if(unused);
        std::erase_if(*families, [](const auto& entry) { return entry.second.textures.empty(); });
    }
}

void TextureCache::Evict() {
    const double now = Time::UnscaledNow();
    std::vector<std::pair<double, std::size_t>> idle;
    for (const auto* families : {&sprites_, &texts_})
        for (const auto& [name, family] : *families)
            for (const Texture& texture : family.textures)
                if (now - texture.lastUsed > kEvictionPeriod / 2) idle.emplace_back(texture.lastUsed, texture.bytes);
    std::ranges::sort(idle, std::greater());

    double cutOff = now - kIdleSeconds;
    std::size_t kept = 0;
    // With the newest first, the texture that takes the sum past the budget sets the cut-off and
    // goes along with all older ones: of 8, 3 and 5 MiB, the third makes 16 and is dropped. Only
    // idle textures are summed, so the cut-off stays behind those in recent use.
    for (const auto& [lastUsed, bytes] : idle)
        if ((kept += bytes) > kIdleBudget) cutOff = std::max(cutOff, lastUsed);

    for (auto* families : {&sprites_, &texts_}) {
        for (auto& [name, family] : *families)
            family.textures.remove_if([cutOff](const Texture& texture) { return texture.lastUsed <= cutOff; });
        std::erase_if(*families, [](const auto& entry) { return entry.second.textures.empty(); });
    }
}

}  // namespace dunkora
