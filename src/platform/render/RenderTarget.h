#pragma once

#include <vector>

#include "platform/Owned.h"
#include "platform/render/Batch.h"

namespace dunkora {

/// A texture that keeps the last picture, and redraws only where the next one differs. Most of a frame is scenery or
/// panels that stand still, and without a graphics card filling pixels is nearly all that a frame costs.
///
/// The texture is cut into cells. Each has a hash of the meshes that touch it, and is redrawn when that changes.
class RenderTarget {
public:
    RenderTarget(SDL_Renderer* renderer, glm::ivec2 size);

    glm::ivec2 Size() const { return size_; }
    SDL_Texture* Handle() const { return texture_.get(); }
    /// Leaves this as the renderer's target.
    void Show(const Batch& batch);

private:
    std::vector<std::uint64_t> HashCells(const Batch& batch) const;
    /// A few rectangles that do not overlap, around the cells that differ from the last picture's.
    std::vector<SDL_Rect> ChangedAreas(const std::vector<std::uint64_t>& hashes) const;

    SDL_Renderer* renderer_;
    /// Null unless the renderer draws with OpenGL on the software driver.
    FinishDrawing finish_;
    glm::ivec2 size_;
    glm::ivec2 cells_;
    Owned<SDL_Texture, SDL_DestroyTexture> texture_;
    std::vector<std::uint64_t> shown_;
};

}  // namespace dunkora
