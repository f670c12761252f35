/*
 * Turns scene-building functions into PNG files. Photograph registers the function as a new scene,
 * loads it and returns a screenshot, and Save writes that to the folder. SaveGrid combines the
 * two, building a page of captioned cells whose contents come from the caller.
 */
#include "Studio.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

constexpr Color kPaper = Color::Hex(0x86aed4);
constexpr Color kCaptionColor = Color::Hex(0x14203c);
constexpr float kCaptionHeight = 18;
/// Above a crouching figure's feet.
constexpr int kCaptionOrder = 1000;

void AddCaption(Object& cell, std::string caption) {
    Object& line = cell.AddChild("Caption").Docked(Edge::Bottom, kCaptionHeight);
    line.Add<SortingGroup>().sortingOrder = kCaptionOrder;
    auto& text = line.Add<Text>();
    text.SetText(std::move(caption));
    text.size = 14;
    text.color = kCaptionColor;
}

}  // namespace

Studio::Studio(Engine& engine, std::filesystem::path folder) : engine_(engine), folder_(std::move(folder)) {
    // Makes parent folders too and accepts one that exists. It uses the member because the
    // parameter has been moved from.
    std::filesystem::create_directories(folder_);
}

Pixels Studio::Photograph(glm::ivec2 size, std::function<void()> build) {
    // A fresh number each time keeps a scene from sharing its name with an earlier one.
    const std::string scene = fmt::format("Sheet{}", ++scenesMade_);
    engine_.Resize(size.x, size.y);
    Scene::Register(scene, std::move(build));
    Scene::Load(scene);
    engine_.Frame(0);  // loads it
    engine_.Frame(0);
    return engine_.Screenshot();
}

void Studio::Save(std::string_view name, const Pixels& picture) const {
    const auto file = folder_ / fmt::format("{}.png", name);
    if (!picture.SavePng(file)) throw std::runtime_error("Cannot write " + file.string());
    fmt::print("{}\n", file.string());
}

void Studio::SaveGrid(std::string_view name, int cells, int columns, glm::ivec2 cellSize,
                      const std::function<std::string(Object&, int)>& fill) {
    // Rounds the rows up: 18 cells in 12 columns need (18 + 11) / 12 = 2 rows.
    const glm::ivec2 size = cellSize * glm::ivec2(columns, (cells + columns - 1) / columns);
    Save(name, Photograph(size, [&] {
             auto& camera = Scene::Create("Camera").Add<Camera>();
             // Half the height in pixels makes one world unit one pixel, so cell sizes can be used
             // as they are.
             camera.orthographicSize = static_cast<float>(size.y) / 2;
             camera.background = kPaper;

             Object& page = Scene::Create("Page").Sized(size);
             for (int i = 0; i < cells; ++i) {
                 // Rows go down from the top left, hence the minus: in 12 columns, cell 13 sits at
                 // column 1, one cell height down.
                 const Vec2 corner = cellSize * glm::ivec2(i % columns, -(i / columns));
                 Object& cell = page.AddChild("Cell").Sized(cellSize).Anchored(Anchor::TopLeft, corner);
                 // The fill function runs first, as its result is the caption's text.
                 AddCaption(cell, fill(cell, i));
             }
         }));
}

}  // namespace dunkora
