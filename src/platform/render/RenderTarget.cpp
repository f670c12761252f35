/*
 * Keeps a texture up to date by repainting only where a new batch differs from the last one shown.
 * `Show` hashes every 16-pixel cell from the meshes whose extents touch it, compares the hashes
 * with the stored ones, joins the differing cells into rectangles and submits the batch once for
 * each. The new hashes are stored last, since the comparison needs those of the picture still on
 * the texture.
 */
#include "platform/render/RenderTarget.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace dunkora {
namespace {

constexpr int kCellSide = 16;

/// Joins `area` with every one of `areas` that it touches, and with those that the result touches.
void AddJoined(std::vector<SDL_Rect>& areas, SDL_Rect area) {
    const auto touches = [&area](const SDL_Rect& other) {
        // Grown by a pixel on each side, so that rectangles which only share an edge or a corner
        // also count as touching: a cell over pixels 0 to 15 reaches pixel 16, where its neighbour
        // begins.
        const SDL_Rect reach{area.x - 1, area.y - 1, area.w + 2, area.h + 2};
        return SDL_HasIntersection(&reach, &other) == SDL_TRUE;
    };
    // `touches` sees `area` by reference, so each union widens the next search, which starts again
    // from the front. The union must come before the erase, while `other` still points at its
    // rectangle.
    for (auto other = areas.end(); (other = std::ranges::find_if(areas, touches)) != areas.end(); areas.erase(other))
        SDL_UnionRect(&area, &*other, &area);
    areas.push_back(area);
}

/// Only a driver that draws on the processor holds its state for every change until it draws: a graphics card's
/// would only be kept waiting.
bool DrawsInSoftware() {
    constexpr unsigned kRendererName = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
    if (!name) return false;
    const std::string_view renderer(name);
    return renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
}

FinishDrawing FinishDrawingOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // The prefix also lets in SDL's "opengles" and "opengles2" renderers.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return nullptr;
    if (!DrawsInSoftware()) return nullptr;
    return reinterpret_cast<FinishDrawing>(SDL_GL_GetProcAddress("glFinish"));
}

}  // namespace

// The cell count rounds up, so that a strip narrower than a cell is covered too: 100 pixels give
// (100 + 15) / 16 = 7 cells.
RenderTarget::RenderTarget(SDL_Renderer* renderer, glm::ivec2 size)
    : renderer_(renderer),
      finish_(FinishDrawingOf(renderer)),
      size_(size),
      cells_((size + kCellSide - 1) / kCellSide),
      texture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y)),
      shown_(static_cast<std::size_t>(cells_.x) * cells_.y) {
    if (!texture_) throw std::runtime_error(std::string("cannot draw to a texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
}

void RenderTarget::Show(const Batch& batch) {
    std::vector<std::uint64_t> hashes = HashCells(batch);
    SDL_SetRenderTarget(renderer_, texture_.get());
    for (const SDL_Rect& area : ChangedAreas(hashes)) batch.Submit(renderer_, area, finish_);
    shown_ = std::move(hashes);
}

std::vector<std::uint64_t> RenderTarget::HashCells(const Batch& batch) const {
    // Not 0, which stands for a cell that has never been drawn.
    std::vector<std::uint64_t> hashes(shown_.size(), 1);
    for (const Batch::Mesh& mesh : batch.Meshes()) {
        const glm::ivec2 corner(mesh.extent.x, mesh.extent.y);
        const glm::ivec2 first = glm::max(corner, 0) / kCellSide;
        // The - 1 turns the end into the last pixel covered: an extent from 0 to 16 ends at pixel
        // 15, in cell 0. Clamping to the target keeps the indices inside `hashes`.
        const glm::ivec2 last = (glm::min(corner + glm::ivec2(mesh.extent.w, mesh.extent.h), size_) - 1) / kCellSide;
        for (int row = first.y; row <= last.y; ++row)
            for (int cell = row * cells_.x + first.x; cell <= row * cells_.x + last.x; ++cell)
                hashes[cell] = MixHash(hashes[cell], mesh.hash);
    }
    return hashes;
}

std::vector<SDL_Rect> RenderTarget::ChangedAreas(const std::vector<std::uint64_t>& hashes) const {
    std::vector<SDL_Rect> areas;
    // Cells are numbered row by row: with 7 across, cell 9 is column 2 of row 1, the square from
    // (32, 16).
    for (int cell = 0; cell < std::ssize(hashes); ++cell)
        if (hashes[cell] != shown_[cell])
            AddJoined(areas, {cell % cells_.x * kCellSide, cell / cells_.x * kCellSide, kCellSide, kCellSide});
    return areas;
}

}  // namespace dunkora
