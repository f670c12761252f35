#pragma once

#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"

namespace dunkora {

class Data;
class SpriteRenderer;

/// The picture and the tint of one part of an arena.
struct SkinSprite {
    /// Empty for a part that this skin leaves out.
    Sprite SpriteImage;
    Color SpriteColor = kWhite;

    void Apply(SpriteRenderer& renderer) const;
};

/// The whole look of an arena: floor, markings, hoops and surroundings. docs/arenas.md describes its data file.
/// The player's end is the one on the right, where the user scores.
struct ArenaSkin {
    std::string Description;

    SkinSprite Floor;
    SkinSprite FloorDetailUnder;
    SkinSprite FloorDetailOver;
    SkinSprite ThreePointArc_Player;
    SkinSprite ThreePointArc_Enemy;
    SkinSprite SideCourt;
    /// The rest of the same ground, which only tall views reach.
    SkinSprite SideCourtFront;
    SkinSprite ThreePointArcFill_Player;
    SkinSprite ThreePointArcFill_Enemy;
    SkinSprite CenterCircleFill_Left;
    SkinSprite CenterCircleFill_Right;
    SkinSprite FloorLogo;
    /// Its colour is also that of the half-court line and the sidelines.
    SkinSprite FloorBaseline;
    SkinSprite FloorHalfCourtLine;
    SkinSprite FloorSideline;

    SkinSprite BackboardStand;
    SkinSprite Backboard;
    SkinSprite BackboardOutline;
    SkinSprite Rectangle;
    SkinSprite BackboardGraphic_Player;
    SkinSprite BackboardGraphicOutline_Player;
    SkinSprite BackboardGraphic_Enemy;
    SkinSprite BackboardGraphicOutline_Enemy;
    SkinSprite RimFront;
    SkinSprite RimBehind;
    SkinSprite RimOutline;
    SkinSprite RimConnector;
    SkinSprite NetBase;
    SkinSprite Scoreboard;

    /// Builds the surroundings; may be empty.
    Template BkgTemplate;

    /// `name` must be unique to the file.
    static ArenaSkin Read(const std::string& name, const Data& file);
};

}  // namespace dunkora
