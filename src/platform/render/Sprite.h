#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"

namespace dunkora {

/// A vector picture, rasterised at whatever size it appears. Cheap to copy; an empty one draws nothing.
///
/// The SVG's root gives `width` and `height`, and may give `data-pivot="x y"` (the point that sits on a sprite
/// renderer's object; the middle by default) and `data-slice="left top right bottom"` (the borders that an image keeps
/// unstretched), all in the SVG's own coordinates.
class Sprite {
public:
    static constexpr float kPixelsPerUnit = 100;

    struct Source {
        std::string name;
        /// The text of a picture composed at run time. A picture read from a file keeps only the file's path, and is
        /// read again whenever it is rasterised: few are drawn at more than one size, and the menu alone knows some
        /// six hundred pictures, of which it shows a fraction.
        std::string svg;
        std::filesystem::path file;
        Vec2 size{};
        /// As a fraction of the size, from the bottom left.
        Vec2 pivot{0.5f, 0.5f};
        /// Widths of the left and bottom borders, and of the right and top ones.
        Vec2 sliceMin{}, sliceMax{};
        /// The numbers of the root's viewBox, as far as they could be read; none when it has none.
        std::vector<float> viewBox;

        /// The SVG's text, put in `read` when it comes from the file. Empty if the file can no longer be read.
        std::string_view Text(std::string& read) const;
    };

    Sprite() = default;

    /// `Load("ui/icons/gold")` reads the root of assets/art/ui/icons/gold.svg, once. A missing file is an engine error.
    static Sprite Load(std::string_view name);
    static bool Exists(std::string_view name);
    /// A picture composed at run time. Its rasters are kept under `name`, so a name must always mean the same picture.
    static Sprite FromSvg(std::string name, std::string svg);
    /// The same picture with each first text, such as "#ff00ff", replaced by the second.
    Sprite Recoloured(const std::vector<std::pair<std::string, std::string>>& replacements) const;

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Sprite& other) const { return Name() == other.Name(); }
    std::string_view Name() const { return source_ ? std::string_view(source_->name) : std::string_view(); }
    /// In the SVG's pixels.
    Vec2 Size() const { return source_ ? source_->size : Vec2{}; }
    /// In world units, around the pivot.
    Bounds WorldBounds() const;
    const std::shared_ptr<const Source>& Definition() const { return source_; }

private:
    std::shared_ptr<const Source> source_;
};

}  // namespace dunkora
