#pragma once

#include <optional>

#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace dunkora {

/// The stars that fly out of a hoop at a basket: more for a three or a dunk, and only a few for the computer.
class StarBurst final : public Drawable {
public:
    enum class Kind { Score2, Score3, ScoreDunk, Score2Enemy, Score3Enemy };

    explicit StarBurst(Sprite star);

    void Play(Kind kind);
    std::optional<Kind> Playing() const { return playing_; }
    void Draw(Painter& painter, const Bounds& rect) const override;

private:
    void Update() override;

    Sprite star_;
    std::optional<Kind> playing_;
    float seconds_ = 0;
};

}  // namespace dunkora
