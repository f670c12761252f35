/*
 * Applies an arena skin to the renderers that the scene has assigned. A skin number is first
 * loaded into a skin; then the surroundings are rebuilt if asked for, and the court, the hoops and
 * the scoreboard get their pictures and tints. The renderers stay and are overwritten, so skins
 * can follow each other, while the surroundings are destroyed and built anew.
 */
#include "presentation/arena/ArenaSkinController.h"

#include "platform/Log.h"
#include "presentation/arena/ArenaSkinUtilities.h"

namespace dunkora {
namespace {

// The check for an empty target sits here, so that the lists below can name parts that a scene
// doesn't have.
void Dress(const ArenaSkinController::Target& renderer, const SkinSprite& skinSprite) {
    if (renderer) skinSprite.Apply(*renderer);
}

}  // namespace

void ArenaSkinController::Awake() {
    // The first controller to awake stays the shared one; a second does not take its place while
    // it is set.
    if (!Instance) Instance = this;
}

void ArenaSkinController::UpdateArenaSkin(int skinNumber) {
    const auto skin = ArenaSkinUtilities::LoadSkinFromIndex(skinNumber);
    // Reached for a negative number or one whose data file is absent. Nothing has been touched by
    // then, so the present arena stays whole.
    if (!skin) return Log::Warn("Can't find skin at index: {}", skinNumber);
    Log::Debug("Applying Skin: {}", skin->Description);
    UpdateArenaSkin(*skin, true);
}

void ArenaSkinController::UpdateArenaSkin(const ArenaSkin& skin, bool updateBackground) {
    // With the flag false, or without a root, the court changes in front of the surroundings
    // already there.
    if (updateBackground && BkgRoot) ReplaceBackground(skin);
    DressCourt(skin);
    DressHoops(skin);
    // An Image rather than a SpriteRenderer, so Dress can't take it and its fields are set here.
    if (Scoreboard) {
        Scoreboard->sprite = skin.Scoreboard.SpriteImage;
        Scoreboard->color = skin.Scoreboard.SpriteColor;
    }
}

void ArenaSkinController::ApplySkinSpriteToArray(const Targets& renderers, const SkinSprite& skinSprite) {
    for (const Target& renderer : renderers) Dress(renderer, skinSprite);
}

void ArenaSkinController::ReplaceBackground(const ArenaSkin& skin) {
    // The old surroundings go even when the skin brings none, which leaves the root bare rather
    // than showing another arena's.
    BkgRoot->DestroyChildren();
    if (skin.BkgTemplate)
        Scene::Instantiate(skin.BkgTemplate, {}, BkgRoot.Get());
    else
        Log::Debug("No Background Set");
}

// Parts that a skin leaves out are dressed too: their empty sprite removes, say, the logo of the
// arena before.
void ArenaSkinController::DressCourt(const ArenaSkin& skin) {
    Dress(Floor, skin.Floor);
    Dress(FloorDetailUnder, skin.FloorDetailUnder);
    Dress(FloorDetailOver, skin.FloorDetailOver);
    Dress(ThreePointArc_Enemy, skin.ThreePointArc_Enemy);
    Dress(ThreePointArc_Player, skin.ThreePointArc_Player);
    Dress(FloorLogo, skin.FloorLogo);
    Dress(ThreePointArcFill_Enemy, skin.ThreePointArcFill_Enemy);
    Dress(ThreePointArcFill_Player, skin.ThreePointArcFill_Player);
    Dress(CenterCircleFill_Left, skin.CenterCircleFill_Left);
    Dress(CenterCircleFill_Right, skin.CenterCircleFill_Right);
    Dress(SideOfCourt, skin.SideCourt);
    Dress(SideOfCourtFront, skin.SideCourtFront);

    // One colour for all the straight lines. The sidelines and the half-court line take just their
    // pictures from the skin, so a different tint in those two entries has no effect.
    const Color lines = skin.FloorBaseline.SpriteColor;
    ApplySkinSpriteToArray(FloorBaselines, skin.FloorBaseline);
    ApplySkinSpriteToArray(FloorSidelines, {skin.FloorSideline.SpriteImage, lines});
    Dress(FloorHalfCourtLine, {skin.FloorHalfCourtLine.SpriteImage, lines});
}

// Only the badges and their outlines have a target for each end. The other parts are lists whose
// renderers all get the same sprite, so both hoops look alike.
void ArenaSkinController::DressHoops(const ArenaSkin& skin) {
    ApplySkinSpriteToArray(Backboards, skin.Backboard);
    ApplySkinSpriteToArray(BackboardOutlines, skin.BackboardOutline);
    ApplySkinSpriteToArray(Rectangles, skin.Rectangle);
    ApplySkinSpriteToArray(BackboardStands, skin.BackboardStand);
    Dress(BackboardGraphic_Player, skin.BackboardGraphic_Player);
    Dress(BackboardGraphicOutline_Player, skin.BackboardGraphicOutline_Player);
    Dress(BackboardGraphic_Enemy, skin.BackboardGraphic_Enemy);
    Dress(BackboardGraphicOutline_Enemy, skin.BackboardGraphicOutline_Enemy);
    ApplySkinSpriteToArray(RimFronts, skin.RimFront);
    ApplySkinSpriteToArray(RimBehinds, skin.RimBehind);
    ApplySkinSpriteToArray(RimOutlines, skin.RimOutline);
    ApplySkinSpriteToArray(RimConnectors, skin.RimConnector);
    ApplySkinSpriteToArray(Nets, skin.NetBase);
}

}  // namespace dunkora
