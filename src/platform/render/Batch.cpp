/*
 * Collects a picture's triangles into meshes and draws any part of it through SDL. `Reset` comes
 * first, then `Begin` before each mesh's vertices and triangles, then `Finish` once, which
 * measures and hashes the meshes and drops those that show nothing. After that `Submit` can draw
 * any number of areas from the same data.
 */
#include "platform/render/Batch.h"

#include <array>
#include <bit>
#include <span>

#include "platform/render/TextureCache.h"

namespace dunkora {
namespace {

/// Changes of texture or blending in one part of a picture drawn in parts.
constexpr int kChangesInAPart = 32;

std::uint64_t MixWords(std::uint64_t hash, const auto& value) {
    // The cast compiles only if the value's size is a multiple of four bytes.
    for (const std::uint32_t word : std::bit_cast<std::array<std::uint32_t, sizeof value / 4>>(value))
        hash = MixHash(hash, word);
    return hash;
}

}  // namespace

void Batch::Reset(int height) {
    height_ = height;
    vertices_.clear();
    indices_.clear();
    meshes_.clear();
}

void Batch::Begin(const Texture* texture, const Bounds& clip, bool blend) {
    const glm::ivec2 min(glm::round(clip.min));
    const glm::ivec2 max(glm::round(clip.max));
    // Turns y over: at height 600, a clip from y = 100 to 300 starts at row 300 and is 200 high.
    meshes_.push_back(
        {texture, {min.x, height_ - max.y, max.x - min.x, max.y - min.y}, blend, static_cast<int>(indices_.size())});
}

int Batch::AddVertex(Vec2 position, Color color, Vec2 uv) {
    vertices_.push_back({{position.x, static_cast<float>(height_) - position.y},
                         {ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b), ChannelByte(color.a)},
                         {uv.x, uv.y}});
    return static_cast<int>(vertices_.size()) - 1;
}

void Batch::Finish() {
    int end = static_cast<int>(indices_.size());
    // Walks backwards, because a mesh's indices end where the next one's begin.
    for (auto mesh = meshes_.rbegin(); mesh != meshes_.rend(); end = mesh++->firstIndex) {
        mesh->indexCount = end - mesh->firstIndex;
        if (mesh->indexCount > 0) Measure(*mesh);
    }
    // Also drops meshes that `Measure` was not run on or gave up on, as their extent is still
    // empty.
    std::erase_if(meshes_, [](const Mesh& mesh) { return SDL_RectEmpty(&mesh.extent); });
}

void Batch::Measure(Mesh& mesh) {
    const std::span indices(&indices_[mesh.firstIndex], mesh.indexCount);
    const auto [first, last] = std::ranges::minmax(indices);
    // Makes indices relative to the mesh's first vertex: 40 to 43 become 0 to 3 with `firstVertex`
    // 40. The hash thus covers only the mesh's own vertices, and a second `Finish` would shift
    // `firstVertex` wrongly.
    for (int& index : indices) index -= first;
    mesh.firstVertex = first;
    mesh.vertexCount = last - first + 1;

    mesh.hash = MixWords(MixHash(mesh.texture ? mesh.texture->serial : 0, mesh.blend), mesh.clip);
    const Vec2 clipMin(mesh.clip.x, mesh.clip.y);
    const Vec2 clipMax = clipMin + Vec2(mesh.clip.w, mesh.clip.h);
    // Starts inside out, so that the first vertex sets both corners.
    Bounds extent{clipMax, clipMin};
    for (const SDL_Vertex& vertex : std::span(&vertices_[first], mesh.vertexCount)) {
        const Vec2 point(vertex.position.x, vertex.position.y);
        if (!IsFinite(point)) return;
        extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
        mesh.hash = MixWords(mesh.hash, vertex);
    }
    const glm::ivec2 min(glm::floor(glm::max(extent.min, clipMin)));
    const glm::ivec2 max(glm::ceil(glm::min(extent.max, clipMax)));
    mesh.extent = {min.x, min.y, max.x - min.x, max.y - min.y};
}

void Batch::Submit(SDL_Renderer* renderer, const SDL_Rect& area, FinishDrawing finish) const {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, &area);
    const Mesh* last = nullptr;
    int changes = 0;
    for (const Mesh& mesh : meshes_) {
        SDL_Rect clip;
        if (!SDL_HasIntersection(&mesh.extent, &area) || !SDL_IntersectRect(&mesh.clip, &area, &clip)) continue;
        if (!last || mesh.texture != last->texture || mesh.blend != last->blend) {
            // The first mesh counts as a change, so the first flush comes just before the 32nd.
            if (finish && ++changes % kChangesInAPart == 0) {
                SDL_RenderFlush(renderer);
                finish();
            }
        }
        last = &mesh;
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_Texture* texture = mesh.texture ? mesh.texture->handle.get() : nullptr;
        const SDL_BlendMode mode = mesh.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        // SDL takes the blend mode from the texture if there is one, and otherwise from the
        // renderer.
        if (texture)
            SDL_SetTextureBlendMode(texture, mode);
        else
            SDL_SetRenderDrawBlendMode(renderer, mode);
        SDL_RenderGeometry(renderer, texture, &vertices_[mesh.firstVertex], mesh.vertexCount,
                           &indices_[mesh.firstIndex], mesh.indexCount);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace dunkora
