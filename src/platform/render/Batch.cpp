#include "platform/render/Batch.h"

namespace dunkora {
namespace {

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
}

}  // namespace

void Batch::Reset(int height) {
    height_ = height;
    vertices_.clear();
    indices_.clear();
    calls_.clear();
}

void Batch::Use(SDL_Texture* texture, const Bounds& clip, bool blend) {
    if (!calls_.empty() && calls_.back().texture == texture && calls_.back().clip == clip &&
        calls_.back().blend == blend)
        return;
    calls_.push_back({texture, clip, blend, static_cast<int>(indices_.size())});
}

int Batch::AddVertex(Vec2 position, Color color, Vec2 uv) {
    vertices_.push_back({{position.x, static_cast<float>(height_) - position.y},
                         {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
                         {uv.x, uv.y}});
    return static_cast<int>(vertices_.size()) - 1;
}

void Batch::Submit(SDL_Renderer* renderer) const {
    std::vector<int> indices;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const Call& call = calls_[i];
        const auto end = i + 1 < calls_.size() ? indices_.begin() + calls_[i + 1].firstIndex : indices_.end();
        indices.assign(indices_.begin() + call.firstIndex, end);
        if (indices.empty()) continue;
        // SDL checks every vertex it is handed, so each call gets only its own.
        const auto [first, last] = std::ranges::minmax(indices);
        for (int& index : indices) index -= first;

        const glm::ivec2 min(glm::round(call.clip.min));
        const glm::ivec2 max(glm::round(call.clip.max));
        const SDL_Rect clip{min.x, height_ - max.y, max.x - min.x, max.y - min.y};
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(renderer, &clip);
        const SDL_BlendMode mode = call.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        if (call.texture)
            SDL_SetTextureBlendMode(call.texture, mode);
        else
            SDL_SetRenderDrawBlendMode(renderer, mode);
        SDL_RenderGeometry(renderer, call.texture, &vertices_[first], last - first + 1, indices.data(),
                           static_cast<int>(indices.size()));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace dunkora
