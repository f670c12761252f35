/*
 * Builds the objects around the court from a skin's file. The sky and scenery entries become one
 * Scenery, whose tiles form the still backdrop, and its billboards each get live text on top.
 * Drifting entries are read separately and cut out one by one, since they move, but they share the
 * same atmosphere. Holiday decorations come from a fixed table and not from the skin.
 */
#include "presentation/arena/Surroundings.h"

#include <array>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"
#include "platform/storage/Data.h"
#include "platform/ui/Text.h"
#include "presentation/arena/GamePlaySign.h"
#include "presentation/arena/Scenery.h"
#include "presentation/effects/SimpleSpriteTranslate.h"
#include "presentation/effects/SpriteRandomizer.h"
#include "presentation/look/HolidayItem.h"

namespace dunkora {
namespace {

// Orders within the backdrop's sorting layer.
constexpr int kTileOrder = 0;
// Shared by the drifters and the sign's text. Being above the tiles, a drifter passes in front of
// everything drawn in them.
constexpr int kDetailOrder = 1;
/// In front of the ground beside the court.
constexpr int kDecorationOrder = 50;

/// Units a second: slow enough to stay in view for most of a match.
constexpr float kSlowestDrift = 0.06f;
constexpr float kFastestDrift = 0.12f;
// At the speeds above this makes 36 to 72 units of travel, more than the 34.2 units that the tiles
// span.
constexpr float kDriftSeconds = 600;

/// The writing on the kit's billboard, from its foot, in the kit's pixels.
constexpr Vec2 kSignFaceCentre{0, 330};
constexpr Vec2 kSignFaceSize{490, 84};
constexpr float kSignTextSize = 66;
constexpr Color kSignTextColor = Color::Hex(0xfff4d6, 0.8f);

struct Decoration {
    HolidayType holiday;
    const char* picture;
    /// Mirrored on the other side of the court.
    Vec2 position;
    float scale;
};

// Each row makes two objects, so the list adds 18 to every arena.
constexpr std::array kDecorations{
    Decoration{HolidayType::Halloween, "lanterns", {8.1f, -1.8f}, 0.9f},
    Decoration{HolidayType::Halloween, "lanterns", {3.9f, -1.6f}, 0.6f},
    Decoration{HolidayType::Halloween, "ghost", {9.4f, 3.2f}, 0.9f},
    Decoration{HolidayType::Halloween, "bats", {7.6f, 5.4f}, 0.9f},
    Decoration{HolidayType::Easter, "eggs", {7.9f, -1.8f}, 0.9f},
    Decoration{HolidayType::Easter, "eggs", {3.9f, -1.6f}, 0.65f},
    Decoration{HolidayType::Christmas, "festive_tree", {8.1f, -1.7f}, 0.6f},
    Decoration{HolidayType::Christmas, "presents", {6.8f, -1.7f}, 0.6f},
    Decoration{HolidayType::Christmas, "snowman", {4.1f, -1.6f}, 0.6f},
};

Object& AddPicture(Object& parent, std::string name, Sprite sprite, int order) {
    Object& picture = parent.AddChild(std::move(name));
    picture.Add<SpriteRenderer>(std::move(sprite), order, SortingLayer::Backdrop);
    return picture;
}

void AddDrifters(Object& root, const Scenery& scenery, const Data& entries) {
    Object& sky = root.AddChild("Drifters");
    auto& randomizer = sky.Add<SpriteRandomizer>();
    for (const Data& entry : entries.Items()) {
        for (const SceneryPiece& piece : SceneryPiece::Read(entry)) {
            Object& drifter = AddPicture(sky, piece.picture, scenery.Cutout(piece), kDetailOrder);
            // The scale goes on the object because the cutout is drawn at the picture's own size.
            auto& drift = drifter.At(piece.WorldPosition()).Scaled(piece.scale).Add<SimpleSpriteTranslate>();
            drift.minSpeed = kSlowestDrift;
            drift.maxSpeed = kFastestDrift;
            drift.maxSecondsAlive = kDriftSeconds;
            randomizer.RandomObjects.emplace_back(drifter);
        }
    }
    randomizer.minObjects = 1;
    randomizer.maxObjects = static_cast<int>(randomizer.RandomObjects.size()) + 1;
}

void AddSign(Object& root, const SceneryPiece& billboard) {
    // Turns the kit's pixels into world units at the billboard's size. The face, its offset and
    // the type size can then all be given in the kit's pixels.
    const float scale = billboard.scale / Sprite::kPixelsPerUnit;
    Object& face = root.AddChild("Sign").At(billboard.WorldPosition() + kSignFaceCentre * scale);
    auto& text = face.Sized(kSignFaceSize).Scaled(scale).Add<Text>();
    text.font = Font::Italic;
    text.size = kSignTextSize;
    text.color = kSignTextColor;
    text.sortingLayer = SortingLayer::Backdrop;
    text.sortingOrder = kDetailOrder;
    // GamePlaySign writes through this reference in its Start, so it has to be set before then.
    // The face takes no mirroring from the billboard, so the words stay readable on a mirrored
    // one.
    face.Add<GamePlaySign>().signText = text;
}

void AddDecorations(Object& root) {
    for (const Decoration& decoration : kDecorations) {
        // Loaded once for both sides. This is the kit's picture as it stands, without the sky's
        // light or haze.
        const Sprite sprite = Sprite::Load(std::string("arenas/scenery/") + decoration.picture);
        for (const float side : {-1.f, 1.f}) {
            Object& item = AddPicture(root, decoration.picture, sprite, kDecorationOrder);
            // The side flips both the place and the picture: lanterns at x 8.1 also hang at -8.1,
            // facing the other way.
            item.At(decoration.position * Vec2(side, 1)).SetLocalScale(Vec2(side, 1) * decoration.scale);
            item.Add<HolidayItem>(decoration.holiday);
        }
    }
}

}  // namespace

// The skin's name also names the scenery, under which its tiles are cached, so two different skins
// must not share one. The pieces must all be in the list before the tiles are made.
void BuildSurroundings(Object& root, const std::string& skinName, const Data& skinFile) {
    root.name = skinName;
    Scenery scenery{skinName, Atmosphere::Load(skinFile["sky"].AsText()), {}};
    for (const Data& entry : skinFile["scenery"].Items())
        for (SceneryPiece& piece : SceneryPiece::Read(entry)) scenery.pieces.push_back(std::move(piece));

    for (Sprite& tile : scenery.Tiles()) AddPicture(root, "Tile", std::move(tile), kTileOrder);
    for (const SceneryPiece& piece : scenery.pieces)
        if (piece.picture == "billboard") AddSign(root, piece);
    AddDrifters(root, scenery, skinFile["drifting"]);
    AddDecorations(root);
}

}  // namespace dunkora
