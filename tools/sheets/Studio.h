#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Engine.h"
#include "platform/scene/Object.h"

namespace dunkora {

/// Photographs small scenes with the game's own engine, into one folder.
class Studio {
public:
    Studio(Engine& engine, std::filesystem::path folder);

    /// Runs the first frame of a scene that `build` makes, on a screen of that size. Game time stands still.
    Pixels Photograph(glm::ivec2 size, std::function<void()> build);
    /// Writes `name`.png. Throws std::runtime_error when it cannot.
    void Save(std::string_view name, const Pixels& picture) const;

    /// Saves a grid, filled row by row. `fill` gets each cell, measured in pixels, and answers its caption.
    void SaveGrid(std::string_view name, int cells, int columns, glm::ivec2 cellSize,
                  const std::function<std::string(Object& cell, int index)>& fill);

private:
    Engine& engine_;
    std::filesystem::path folder_;
    int scenesMade_ = 0;
};

}  // namespace dunkora
