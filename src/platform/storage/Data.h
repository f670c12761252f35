#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"

namespace dunkora {

/// A value in a JSON document, read-only and forgiving: what is missing or of another kind reads as the fallback.
/// Cheap to copy; it keeps its document alive.
class Data {
public:
    Data() = default;

    /// `Load("arenas/12")` reads assets/data/arenas/12.json. A missing or broken file is an engine error.
    static Data Load(std::string_view name);
    static bool Exists(std::string_view name);
    static std::optional<Data> Parse(std::string_view json);

    Data operator[](std::string_view key) const;
    Data At(std::size_t index) const;
    /// False for a missing value and for null.
    explicit operator bool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    std::size_t Size() const;
    std::vector<Data> Items() const;
    /// In the order of the file.
    std::vector<std::pair<std::string, Data>> Members() const;

    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    std::string AsText(std::string_view fallback = {}) const;
    /// From [x, y].
    Vec2 AsVec2(Vec2 fallback = {}) const;
    /// From "#rrggbb" or "#rrggbbaa".
    Color AsColor(Color fallback = kWhite) const;

private:
    explicit Data(std::shared_ptr<const void> node) : node_(std::move(node)) {}
    Data Part(const void* node) const { return Data({node_, node}); }

    std::shared_ptr<const void> node_;
};

}  // namespace dunkora
