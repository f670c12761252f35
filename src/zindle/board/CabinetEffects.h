#pragma once

#include <functional>
#include <optional>

#include "platform/render/Drawable.h"

namespace dunkora {

/// A string of bulbs around its object's rectangle, with the light chasing along it.
class ChaserLights final : public Drawable {
public:
    /// `bulbSpacing` is met as nearly as the sides allow.
    ChaserLights(float bulbRadius, float bulbSpacing) : radius_(bulbRadius), spacing_(bulbSpacing) {}

    void Draw(Painter& painter, const Bounds& rect) const override;

private:
    float radius_;
    float spacing_;
};

/// Keeps the label on its object showing a balance, with a bump whenever that changes.
class BalanceReadout final : public Component {
public:
    explicit BalanceReadout(std::function<int()> read) : read_(std::move(read)) {}

private:
    void Start() override { Update(); }
    void Update() override;

    std::function<int()> read_;
    std::optional<int> shown_;
};

}  // namespace dunkora
