#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "platform/Math.h"

namespace dunkora {

struct Texture;

/// Folds `value` into a running hash.
constexpr std::uint64_t MixHash(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9E3779B97F4A7C15;
    return hash ^ hash >> 29;
}

/// The OpenGL call that waits until the driver has drawn all that it was given.
using FinishDrawing = void (*)();

/// One picture as a list of meshes, back to front.
class Batch {
public:
    /// Rectangles are in the target's pixels, y down.
    struct Mesh {
        const Texture* texture;
        SDL_Rect clip;
        bool blend;
        int firstIndex;

        // Filled in by `Finish`.
        int indexCount = 0;
        int firstVertex = 0;
        int vertexCount = 0;
        /// Around every pixel that it can change.
        SDL_Rect extent{};
        /// The same for two meshes that draw the same.
        std::uint64_t hash = 0;
    };

    /// Empties the batch for a target `height` pixels high.
    void Reset(int height);
    /// Starts a mesh, with a texture or without. Without `blend` it replaces what is behind it.
    void Begin(const Texture* texture, const Bounds& clip, bool blend);
    /// Answers the vertex's index. `position` is in the target's pixels, y up.
    int AddVertex(Vec2 position, Color color, Vec2 uv = {});
    void AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
    void AddQuad(int a, int b, int c, int d) { indices_.insert(indices_.end(), {a, b, c, a, c, d}); }
    void Finish();

    const std::vector<Mesh>& Meshes() const { return meshes_; }
    /// Draws what lies in `area`, over black. With `finish`, in parts: the software driver keeps a copy of its whole
    /// drawing state, some tens of kilobytes, for each change of texture or blending until it draws, and a full
    /// picture of the menu makes over a hundred of them.
    void Submit(SDL_Renderer* renderer, const SDL_Rect& area, FinishDrawing finish = nullptr) const;

private:
    void Measure(Mesh& mesh);

    int height_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Mesh> meshes_;
};

}  // namespace dunkora
