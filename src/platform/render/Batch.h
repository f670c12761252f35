#pragma once

#include <vector>

#include <SDL.h>

#include "platform/Math.h"

namespace dunkora {

/// One picture's triangles, gathered into as few calls to the renderer as their order allows.
class Batch {
public:
    /// Empties the batch for a target `height` pixels high.
    void Reset(int height);
    /// Sets what the triangles added from now on are drawn with. Without `blend` they replace what is behind them.
    void Use(SDL_Texture* texture, const Bounds& clip, bool blend);
    /// Answers the vertex's index. `position` is in the target's pixels, y up.
    int AddVertex(Vec2 position, Color color, Vec2 uv = {});
    void AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
    void AddQuad(int a, int b, int c, int d) { indices_.insert(indices_.end(), {a, b, c, a, c, d}); }

    void Submit(SDL_Renderer* renderer) const;

private:
    struct Call {
        SDL_Texture* texture;
        Bounds clip;
        bool blend;
        int firstIndex;
    };

    int height_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Call> calls_;
};

}  // namespace dunkora
