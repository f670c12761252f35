#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace dunkora {

/// A picture in memory: four bytes a pixel (red, green, blue, opacity), top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;
};

}  // namespace dunkora
