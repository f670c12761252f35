#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Sprite.h"

namespace dunkora {

class Data;

/// The sky of a time and a weather, and the light that it throws on the scenery.
struct Atmosphere {
    Color zenith, middle, horizon;
    /// Multiplies everything that does not glow.
    Color light;
    /// What distance fades things towards.
    Color haze;
    Color windows;
    float saturation = 1;

    /// By its name in assets/data/arenas/skies.json.
    static Atmosphere Load(const std::string& name);
};

/// One picture of the scenery kit, placed in a backdrop.
struct SceneryPiece {
    /// Its name in assets/art/arenas/scenery/.
    std::string picture;
    /// In world units, from the middle of the ground's far edge.
    Vec2 position{};
    float scale = 1;
    bool mirrored = false;
    /// For a strip that has been made too small to cross the view: a mirror image continues it at each end.
    bool repeats = false;
    /// How far away it seems, from 0 to 1.
    float haze = 0;
    /// Replaces the picture's main colour, shades and highlights included.
    std::optional<Color> paint;

    /// One entry of a skin's list. It may name several places; every second copy is mirrored and a little smaller.
    static std::vector<SceneryPiece> Read(const Data& entry);
    Vec2 WorldPosition() const;
};

/// Everything that stands still behind the court, back to front.
///
/// It is drawn as one picture cut into opaque tiles, so a frame paints each pixel of it once, tiles are rasterised side
/// by side on several threads, and those out of view cost nothing.
struct Scenery {
    /// Unique to this scenery: its tiles are cached under it.
    std::string name;
    Atmosphere atmosphere;
    std::vector<SceneryPiece> pieces;

    /// Each tile's pivot is the world's origin.
    std::vector<Sprite> Tiles() const;
    /// A piece on its own in this scenery's light, for things that move. Its position is not used.
    Sprite Cutout(const SceneryPiece& piece) const;
};

}  // namespace dunkora
