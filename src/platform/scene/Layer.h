#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace dunkora {

/// A named group of objects, for the collision matrix, overlap queries and hiding things from a camera.
/// Keep one as a constant: `inline const Layer kGround{"Ground"};`
class Layer {
public:
    static constexpr int kMaxCount = 64;

    /// The layer "Default".
    Layer() = default;
    explicit Layer(std::string_view name);

    int Index() const { return index_; }
    bool operator==(const Layer&) const = default;

private:
    int index_ = 0;
};

class LayerMask {
public:
    LayerMask() = default;
    LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) Set(layer, true);
    }

    bool Has(Layer layer) const { return HasIndex(layer.Index()); }
    bool HasIndex(int index) const { return (bits_ >> index & 1) != 0; }
    void Set(Layer layer, bool included) { bits_ = included ? bits_ | Bit(layer) : bits_ & ~Bit(layer); }

private:
    static std::uint64_t Bit(Layer layer) { return std::uint64_t{1} << layer.Index(); }

    std::uint64_t bits_ = 0;
};

}  // namespace dunkora
