/*
 * Assembles the arena from layers of pictures: the surroundings, the floor and two mirrored hoops.
 * Every renderer starts without a picture and is stored in a field or list of ArenaSkinController,
 * through which a skin is applied later. BuildArena makes the arena as a scene of its own and
 * leaves the skin to its caller. BuildArenaBackdrop puts the same arena behind a menu, applies a
 * skin at once, and adds the zoom and the veil.
 */
#include "scenes/arena/ArenaBuilder.h"

#include "match/court/Court.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Box.h"
#include "presentation/arena/ArenaSkinController.h"
#include "presentation/effects/ShakeEffect.h"
#include "presentation/look/FigureOrder.h"

namespace dunkora {
namespace {

// Where the court's pictures put the sidelines; the far one is the near one made smaller.
constexpr float kNearSidelineY = -4.536f;
constexpr float kFarSidelineY = -2.006f;
constexpr float kFarSidelineScale = 0.762f;
/// From the middle of the ring to the board.
constexpr float kRingMountX = 0.72f;

/// Above the surroundings' tiles and under their decorations.
constexpr int kFloorOrder = 10;
/// The least that a menu's backdrop shows, and the most there is to show, in world units.
constexpr float kBackdropHeight = 12.6f;
constexpr float kBackdropWidth = 30;
constexpr float kBackdropCentreY = 1.2f;
constexpr Color kVeil = Color::Hex(0x101a3c);

/// Adds pictures of one sorting layer and order to a parent, each in front of the one before.
struct PictureStack {
    Object& parent;
    SortingLayer layer;
    int order = 0;
    bool mirrored = false;

    SpriteRenderer& Add(std::string name) const {
        auto& renderer = parent.AddChild(std::move(name)).Add<SpriteRenderer>(Sprite(), order, layer);
        renderer.flipX = mirrored;
        return renderer;
    }
};

// The order of the calls is the order of drawing, since both stacks share one parent and one
// sorting order. The surface covers the sides of the court, the lines cover the fills, and
// DetailOver covers them all, so moving a call changes what hides what.
void BuildFloor(Object& floor, ArenaSkinController& skins) {
    const PictureStack right{floor, SortingLayer::Backdrop, kFloorOrder};
    const PictureStack left{floor, SortingLayer::Backdrop, kFloorOrder, true};
    skins.SideOfCourtFront = right.Add("SideOfCourtFront");
    skins.SideOfCourt = right.Add("SideOfCourt");
    skins.Floor = right.Add("Surface");
    skins.ThreePointArcFill_Enemy = left.Add("ArcFillEnemy");
    skins.ThreePointArcFill_Player = right.Add("ArcFillPlayer");
    skins.FloorDetailUnder = right.Add("DetailUnder");
    skins.CenterCircleFill_Left = left.Add("CircleLeft");
    skins.CenterCircleFill_Right = right.Add("CircleRight");
    skins.FloorLogo = right.Add("Logo");
    skins.ThreePointArc_Enemy = right.Add("ArcEnemy");
    skins.ThreePointArc_Player = right.Add("ArcPlayer");
    skins.FloorHalfCourtLine = right.Add("HalfCourtLine");
    skins.FloorBaselines = {left.Add("BaselineLeft"), right.Add("BaselineRight")};
    skins.FloorSidelines = {right.Add("SidelineFar"), right.Add("SidelineNear")};
    // Index 0 is the far sideline and index 1 the near one; only the far one is scaled down.
    skins.FloorSidelines[0]->object().At({0, kFarSidelineY}).Scaled(kFarSidelineScale);
    skins.FloorSidelines[1]->object().At({0, kNearSidelineY});
    skins.FloorDetailOver = right.Add("DetailOver");
}

HoopPicture BuildHoop(Object& arena, ArenaSkinController& skins, bool isEnemy) {
    const float side = isEnemy ? -1 : 1;
    Object& root = arena.AddChild(isEnemy ? "EnemyHoopPicture" : "PlayerHoopPicture");
    root.At(court::kHoop * Vec2(side, 1));
    // The stand hangs on the root, outside the shaken object, so it stays still while the board
    // and ring move.
    skins.BackboardStands.emplace_back(PictureStack{root, SortingLayer::Scenery, 0, isEnemy}.Add("Stand"));

    Object& shaken = root.AddChild("Shaken");
    const PictureStack board{shaken, SortingLayer::Scenery, 0, isEnemy};
    skins.Backboards.emplace_back(board.Add("Board"));
    skins.Rectangles.emplace_back(board.Add("Rectangle"));
    (isEnemy ? skins.BackboardGraphicOutline_Enemy : skins.BackboardGraphicOutline_Player) = board.Add("BadgeOutline");
    (isEnemy ? skins.BackboardGraphic_Enemy : skins.BackboardGraphic_Player) = board.Add("Badge");
    skins.BackboardOutlines.emplace_back(board.Add("Frame"));

    // The two offsets cancel out, so the ring stays where the hoop is: 0.72 and then -0.72 on the
    // right, the reverse on the left. What they add is a pivot at the board, about which the ring
    // can tilt.
    Object& pivot = shaken.AddChild("RingPivot").At({side * kRingMountX, 0});
    Object& ring = pivot.AddChild("Ring").At({-side * kRingMountX, 0});
    // The back of the rim is in the scenery layer and its front in the default layer, so figures
    // can be drawn between the two.
    const PictureStack behind{ring, SortingLayer::Scenery, 0, isEnemy};
    skins.RimConnectors.emplace_back(behind.Add("Connector"));
    skins.RimBehinds.emplace_back(behind.Add("RimBehind"));

    // The net's clips are made for the right-hand hoop, so the other one hangs in a mirror.
    Object& net = ring.AddChild("Net");
    Object& mirror = net.AddChild("Mirror");
    mirror.SetLocalScale({side, 1});
    // This stack is not marked as mirrored because its parent already flips it for the enemy's
    // hoop; flipping it here as well would undo that.
    skins.Nets.emplace_back(PictureStack{mirror, SortingLayer::Default, figure_order::kHoopFront}.Add("Cords"));
    const PictureStack front{ring, SortingLayer::Default, figure_order::kHoopFront, isEnemy};
    skins.RimOutlines.emplace_back(front.Add("RimOutline"));
    skins.RimFronts.emplace_back(front.Add("RimFront"));

    return {root, shaken.Add<ShakeEffect>(), pivot, net, net.Add<Animator>("net")};
}

Arena BuildArenaOn(Object& root) {
    auto& skins = root.Add<ArenaSkinController>();
    skins.BkgRoot = root.AddChild("Surroundings");
    BuildFloor(root.AddChild("Floor"), skins);
    // Braced values are evaluated from left to right, so the player's hoop comes first in each of
    // the controller's lists and the enemy's second.
    return {skins, BuildHoop(root, skins, false), BuildHoop(root, skins, true)};
}

/// Zooms an arena so that it covers its parent's rectangle.
class BackdropFit : public Component {
    void Start() override { OnScreenResized(); }

    void OnScreenResized() override {
        const Vec2 room = object().Parent()->Size();
        // The larger ratio wins, because the smaller would leave bare edges. A parent of 1920 by
        // 1080 gives 64 by width and about 85.7 by height, so the zoom is 85.7 and about 22.4 of
        // the 30 units of width are seen.
        const float zoom = std::max(room.y / kBackdropHeight, room.x / kBackdropWidth);
        // Shifts the arena down by the zoomed centre height, so that the point 1.2 units up lies
        // in the middle of the parent.
        object().Scaled(zoom).At({0, -kBackdropCentreY * zoom});
    }
};

}  // namespace

Arena BuildArena() {
    return BuildArenaOn(Scene::Create("Arena"));
}

Object& BuildArenaBackdrop(Object& parent, int skinNumber, float veil) {
    Object& backdrop = parent.AddChild("ArenaBackdrop").Stretched();
    Object& view = backdrop.AddChild("Arena");
    view.Add<SortingGroup>();
    view.Add<BackdropFit>();
    BuildArenaOn(view).skins.UpdateArenaSkin(skinNumber);
    // Added after the arena so that it lies over it; a veil of 0 leaves the arena clear and 1
    // hides it.
    backdrop.AddChild("Veil").Stretched().Add<Box>().color = kVeil.WithAlpha(veil);
    return backdrop;
}

}  // namespace dunkora
