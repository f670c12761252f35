#pragma once

#include <functional>
#include <list>
#include <thread>
#include <unordered_map>

#include <SDL.h>

#include "platform/Owned.h"
#include "platform/render/Raster.h"

namespace dunkora {

struct Texture {
    /// Null when there is nothing to see.
    Owned<SDL_Texture, SDL_DestroyTexture> handle;
    Bounds area;
    float scale = 0;
    std::size_t bytes = 0;
    double lastUsed = 0;
    bool opaque = false;
    /// Never given to another texture.
    std::uint64_t serial = 0;
};

/// Rasters of sprites and texts at the sizes in use. Something that is changing size makes do with a near one, and
/// gets its exact size once it rests. A lookup that finds nothing usable answers null and notes what it lacked;
/// `RasteriseMissing` then makes all of those side by side.
class TextureCache {
public:
    /// Without a renderer it can only make rasters ahead, until `SetRenderer`.
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    void SetRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }

    const Texture* ForSprite(const Sprite& sprite, float scale);
    const Texture* ForText(std::string_view line, Font font, float scale, float outline);
    const Texture* ForPixels(const std::shared_ptr<const Pixels>& pixels);

    /// False if nothing was missing.
    bool RasteriseMissing();
    /// Starts making what is missing on other threads, and returns at once. The next `RasteriseMissing` finishes it.
    void RasteriseAhead();
    /// Call after each picture; drops what has lain unused.
    void EndPicture();
    /// Drops at once every texture that the picture being painted has not asked for, but those still being made. Call
    /// it when a scene has been replaced, before `RasteriseMissing`: the new scene seldom shows what the old one did,
    /// and its rasters then take the memory that the old textures held instead of adding to it.
    void DropUnused();

private:
    struct Want {
        float scale;
        long frame;
    };

    /// One picture at its several sizes.
    struct Family {
        std::list<Texture> textures;
        std::vector<Want> wants;
    };

    struct Job {
        Texture* texture;
        std::function<Raster()> rasterise;
        bool anyThread;
        Raster result;
        bool made = false;
    };

    struct Upload {
        std::weak_ptr<const Pixels> source;
        Texture texture;
    };

    /// A usable texture, or null with `blank` set to a new one that the caller must have filled.
    const Texture* Choose(Family& family, float scale, Texture*& blank);
    /// Side by side; those that must stay on the calling thread only if `callerToo`.
    static void Make(std::vector<Job>& jobs, bool callerToo);
    static bool HasSettled(Family& family, float scale);
    void Fill(Texture& texture, const Pixels& pixels, bool opaque);
    void Evict();

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Family> sprites_;
    std::unordered_map<std::string, Family> texts_;
    std::list<Upload> uploads_;
    std::vector<Job> jobs_;
    std::vector<Job> ahead_;
    /// Declared after what it works on, so that it is joined before that goes.
    std::jthread aheadWorker_;
    double nextEviction_ = 0;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace dunkora
