#pragma once

#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"

namespace dunkora {

struct ArenaSkin;
struct SkinSprite;

/// Dresses the scene's court, hoops and surroundings in an arena skin. Any target may be left empty.
class ArenaSkinController : public Component {
public:
    using Target = Ref<SpriteRenderer>;
    using Targets = std::vector<Target>;

    static inline Ref<ArenaSkinController> Instance;

    /// The surroundings are built under it.
    Ref<Object> BkgRoot;

    Target Floor, FloorDetailUnder, FloorDetailOver, SideOfCourt, SideOfCourtFront, FloorLogo;
    Target ThreePointArc_Player, ThreePointArc_Enemy, ThreePointArcFill_Player, ThreePointArcFill_Enemy;
    Target CenterCircleFill_Left, CenterCircleFill_Right, FloorHalfCourtLine;
    Targets FloorBaselines, FloorSidelines;

    Targets BackboardStands, Backboards, BackboardOutlines, Rectangles;
    Target BackboardGraphic_Player, BackboardGraphicOutline_Player;
    Target BackboardGraphic_Enemy, BackboardGraphicOutline_Enemy;
    Targets RimFronts, RimBehinds, RimOutlines, RimConnectors, Nets;

    Ref<Image> Scoreboard;

    /// A number with no skin leaves the arena as it is.
    void UpdateArenaSkin(int skinNumber);
    void UpdateArenaSkin(const ArenaSkin& skin, bool updateBackground);
    static void ApplySkinSpriteToArray(const Targets& renderers, const SkinSprite& skinSprite);

private:
    void Awake() override;
    void ReplaceBackground(const ArenaSkin& skin);
    void DressCourt(const ArenaSkin& skin);
    void DressHoops(const ArenaSkin& skin);
};

}  // namespace dunkora
