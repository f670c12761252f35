/*
 * Takes a picture's measurements from the SVG's root element by searching its text, and leaves the
 * rest unread until it is rasterised. `Load` and `FromSvg` both go through `ReadRoot`, and a
 * sprite gets its source only if that finds a usable size. `Recoloured` edits the text and hands
 * it to `FromSvg` under a new name.
 */
#include "platform/render/Sprite.h"

#include <sstream>
#include <unordered_map>

#include "platform/Log.h"
#include "platform/scene/Services.h"
#include "platform/storage/Assets.h"
#include "platform/text/Strings.h"

namespace dunkora {
namespace {

struct LoadedSprites {
    std::unordered_map<std::string, Sprite> byName;
};

std::filesystem::path FileOf(std::string_view name) {
    return Assets::Path(fmt::format("art/{}.svg", name));
}

/// The numbers in an attribute of the root element.
std::vector<float> RootNumbers(std::string_view svg, std::string_view attribute) {
    // Without an "<svg" the search falls back to the end of the text, so `root` is empty and no
    // numbers come out.
    std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = fmt::format(" {}=", attribute);
    const std::size_t at = root.find(opening);
    if (at == std::string_view::npos || at + opening.size() >= root.size()) return {};
    // The + 1 steps over the opening quote. Reading ends at the first thing that is not a number,
    // so "0 0 32 32" gives four numbers, while a comma after the first would leave only that one.
    std::istringstream value{std::string(root.substr(at + opening.size() + 1))};
    std::vector<float> numbers;
    for (float number = 0; value >> number;) numbers.push_back(number);
    return numbers;
}

/// Takes the size, pivot, borders and view box from the root element. False if it gives no size.
bool ReadRoot(std::string_view svg, Sprite::Source& source) {
    const std::vector<float> width = RootNumbers(svg, "width");
    const std::vector<float> height = RootNumbers(svg, "height");
    if (width.empty() || height.empty() || width[0] <= 0 || height[0] <= 0) {
        Log::Error("the sprite \"{}\" gives no width and height", source.name);
        return false;
    }
    source.size = {width[0], height[0]};
    source.viewBox = RootNumbers(svg, "viewBox");
    // The SVG measures y down from the top, the pivot up from the bottom: in a picture of 100 by
    // 200, "50 150" gives (50, 200 - 150) / (100, 200) = (0.5, 0.25).
    if (const auto pivot = RootNumbers(svg, "data-pivot"); pivot.size() == 2)
        source.pivot = Vec2(pivot[0], source.size.y - pivot[1]) / source.size;
    if (const auto slice = RootNumbers(svg, "data-slice"); slice.size() == 4) {
        source.sliceMin = {slice[0], slice[3]};
        source.sliceMax = {slice[2], slice[1]};
    }
    return true;
}

}  // namespace

Sprite Sprite::Load(std::string_view name) {
    // The entry is made before the file is read, so a picture that is missing or has no size stays
    // as an empty sprite and is not reported again at each call.
    const auto [entry, isNew] = PerLaunch<LoadedSprites>().byName.try_emplace(std::string(name));
    if (!isNew) return entry->second;
    Source source{entry->first};
    source.file = FileOf(name);
    if (const auto svg = ReadFile(source.file); !svg)
        Log::Error("the sprite \"{}\" is missing", name);
    else if (ReadRoot(*svg, source))
        entry->second.source_ = std::make_shared<const Source>(std::move(source));
    return entry->second;
}

bool Sprite::Exists(std::string_view name) {
    return std::filesystem::exists(FileOf(name));
}

Sprite Sprite::FromSvg(std::string name, std::string svg) {
    Source source{std::move(name), std::move(svg)};
    Sprite sprite;
    if (ReadRoot(source.svg, source)) sprite.source_ = std::make_shared<const Source>(std::move(source));
    return sprite;
}

Sprite Sprite::Recoloured(const std::vector<std::pair<std::string, std::string>>& replacements) const {
    if (!source_) return {};
    std::string name = source_->name;
    std::string read;
    std::string svg(source_->Text(read));
    for (const auto& [from, to] : replacements) {
        // The replacements become part of the name, because sprites are compared and their rasters
        // kept by name. They apply in order, so a later one also sees what an earlier one put in.
        name += fmt::format("|{}>{}", from, to);
        svg = ReplaceAll(std::move(svg), from, to);
    }
    return FromSvg(std::move(name), std::move(svg));
}

// The result points into this source or into `read`, so both must outlive its use.
std::string_view Sprite::Source::Text(std::string& read) const {
    if (file.empty()) return svg;
    try {
        if (auto text = ReadFile(file); text && !text->empty())
            read = *std::move(text);
        else
            Log::Error("the sprite \"{}\" can no longer be read{}", name, text ? ": its file is empty" : "");
    } catch (const OutOfFileHandles& shortage) {
        // Read on the threads that rasterise, so it is told here; the sprite is left out of this picture.
        Log::Warn("The sprite \"{}\" is not drawn: {}", name, shortage.what());
        NoteFileShortage(shortage);
    }
    return read;
}

Bounds Sprite::WorldBounds() const {
    if (!source_) return {};
    const Vec2 size = source_->size / kPixelsPerUnit;
    // A picture of 200 by 100 with its pivot at (0.5, 0) spans (-1, 0) to (1, 1).
    return {-size * source_->pivot, size * (1.f - source_->pivot)};
}

}  // namespace dunkora
