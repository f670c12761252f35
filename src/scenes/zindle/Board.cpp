/*
 * Builds the physical playfield under one picture: walls, slots with dividers and triggers,
 * staggered pegs, slanted bars, and the ball with its dropper. These are all placed from the
 * middle of the board in canvas units, while gravity and the trail's width are in world units.
 * Solid parts get their colliders through AddSurface, which gives them a common tag and friction
 * but a bounce of their own. The slot holder, the tile holder and the game controller are tied
 * together here, and the ball is handed to the game once it is complete.
 */
#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Trail.h"
#include "presentation/effects/ShakeEffect.h"
#include "scenes/kit/Kit.h"
#include "scenes/zindle/Cabinet.h"
#include "zindle/board/Dropper.h"
#include "zindle/board/Peg.h"
#include "zindle/board/Zindle.h"
#include "zindle/board/ZindleGameController.h"
#include "zindle/slots/PrizeSlotHolder.h"
#include "zindle/slots/PrizeSlotUI.h"

namespace dunkora::cabinet {
namespace {

// Lengths are canvas units from the middle of the board.
constexpr float kSlotWidth = 82;
constexpr Vec2 kBoardSize{kNumPrizeSlots * kSlotWidth, 648};
constexpr float kWallX = kBoardSize.x / 2;
constexpr float kTileHeight = 90;
// The top of the floor and of the prize tiles: 90 - 648 / 2 = -234.
constexpr float kFloorY = kTileHeight - kBoardSize.y / 2;
constexpr float kDividerHeight = 50;
constexpr float kDividerRadius = 4;
/// Low enough that a ball which touches the zone is already below the dividers' tops.
constexpr float kTriggerHeight = 14;

constexpr float kBallRadius = 17;
constexpr float kDropperY = 272;
constexpr float kDropperReach = 400;

constexpr int kPegRows = 7;
constexpr float kTopRowY = 208;
// Neighbours in adjacent rows are 41 across and 56.5 down, about 69.8 apart, which less two radii
// of 9 leaves 51.8 for a ball 34 wide. The seventh row lands at 208 - 6 * 56.5 = -131.
constexpr float kRowSpacing = 56.5f;
constexpr float kPegRadius = 9;
/// No gap is left that is too narrow for the ball, or it could wedge there.
constexpr float kNarrowestGap = 2 * kBallRadius + 6;

/// World units a second, each second.
constexpr float kGravity = 13;
/// Light, so that the nudge for a stuck ball can move it.
constexpr float kBallMass = 0.1f;
constexpr float kFriction = 0.15f;
constexpr float kPegBounce = 0.58f;
constexpr float kLongPegBounce = 0.85f;
constexpr float kWallBounce = 0.6f;
/// Too dead for the ball to hop out of the slot that it has won.
constexpr float kSlotBounce = 0.3f;

/// A slanted bar. None is level, so nothing can rest on one.
struct LongPeg {
    Vec2 centre;
    float degrees;
    float halfLength;

    // Measures to the bar's centre line, not to its surface. The point is turned into the bar's
    // own frame, where that line lies along x, and clamping x finds the nearest spot on it: with a
    // half length of 26, local (40, 0) is 14 away.
    float DistanceTo(Vec2 point) const {
        const Vec2 local = Affine::From(centre, degrees, {1, 1}).Inverse()(point);
        return glm::length(local - Vec2(std::clamp(local.x, -halfLength, halfLength), 0));
    }
};

constexpr float RowY(int row) {
    return kTopRowY - kRowSpacing * static_cast<float>(row);
}

// The bars come in mirrored pairs. A wall bar's centre is 10 in from the wall and its half reaches
// 24 * cos 38, about 19, sideways, so its outer end sinks some 9 units into the wall and leaves no
// gap behind it.
constexpr LongPeg kLongPegs[] = {
    // In the field.
    {{-2.5f * kSlotWidth, RowY(3)}, 24, 26},
    {{2.5f * kSlotWidth, RowY(3)}, -24, 26},
    // Out of the walls, to keep the ball from running straight down them.
    {{-kWallX + 10, RowY(2) + 6}, -38, 24},
    {{kWallX - 10, RowY(2) + 6}, 38, 24},
    {{-kWallX + 10, RowY(4) + 6}, -38, 24},
    {{kWallX - 10, RowY(4) + 6}, 38, 24},
};

struct TileLook {
    Color color;
    /// With none, the label has the whole tile.
    const char* icon;
};

/// In the order of `PrizeSlot::SlotType`.
constexpr TileLook kTileLooks[] = {
    {kit::kSlate, nullptr},         {kit::kBlue, "ball"},    {kit::kGreen, "star"},
    {kit::kPurple, "trophy"},       {kit::kOrange, "crown"}, {kit::kRed, nullptr},
    {Color::Hex(0x1f9a55), "cash"}, {kit::kOrange, "gold"},  {kit::kPurple, "bag_standard"},
};

// Can be called repeatedly on one object to make up a compound shape, as bars and dividers do.
void AddSurface(Object& object, Shape shape, float bounce) {
    object.tag = Zindle::kGroundTag;
    auto& collider = object.Add<Collider>(std::move(shape));
    collider.restitution = bounce;
    collider.friction = kFriction;
}

// The side walls are twice the board's height, so they go on for 324 units above its top edge.
// Each slab is shifted outwards by half its thickness, which puts its inner face exactly on kWallX
// or kFloorY.
void BuildWalls(Object& board) {
    constexpr float kThickness = 100;
    Object& walls = board.AddChild("Walls");
    for (const float side : {-1.f, 1.f}) {
        const Vec2 centre{side * (kWallX + kThickness / 2), 0};
        AddSurface(walls, Shape::Rectangle({kThickness, 2 * kBoardSize.y}, centre), kWallBounce);
    }
    AddSurface(walls, Shape::Rectangle({kBoardSize.x, kThickness}, {0, kFloorY - kThickness / 2}), kSlotBounce);
}

/// The looks of a peg whose picture is `size` large.
Peg& DressPeg(Object& object, std::string_view art, Vec2 size, Color color) {
    // The stage shrinks by 50 and the mount below grows by 50, so one unit inside the mount is one
    // world unit; the picture's own 1 / 50 brings it back to canvas size. The halo starts fully
    // transparent.
    auto& peg = object.Add<Peg>();
    auto halo = kit::Glow(object, 0, Color::Hex(0xffe27a, 0)).Sized(size + Vec2(76));
    halo->fit = Image::Fit::Stretch;
    peg.halo = halo;
    // A shake is measured in its parent's units, and a peg asks for it in the world's.
    auto picture = kit::Picture(object.AddChild("Mount").Scaled(kWorldUnit), art, size).Scaled(1 / kWorldUnit);
    picture->color = color;
    peg.sprite = picture;
    peg.shakeEffect = picture.Add<ShakeEffect>();
    peg.hitColor1 = kWhite;
    peg.hitColor2 = kit::kGold;
    peg.hitColor3 = color.Mixed(kWhite, 0.4f);
    return peg;
}

void BuildPeg(Object& board, Vec2 position, Color color) {
    Object& peg = board.AddChild("Peg").At(position);
    AddSurface(peg, Shape::Circle(kPegRadius), kPegBounce);
    DressPeg(peg, "zindle/peg", Vec2(2 * kPegRadius + 8), color);
}

// A rectangle with a circle at each end makes a capsule, so the ball meets no corners. For a half
// length of 26 the picture is 78 by 26, 4 units larger than the capsule all round.
void BuildLongPeg(Object& board, const LongPeg& bar) {
    Object& peg = board.AddChild("LongPeg").At(bar.centre);
    peg.SetLocalRotation(bar.degrees);
    AddSurface(peg, Shape::Rectangle(Vec2(2 * bar.halfLength, 2 * kPegRadius)), kLongPegBounce);
    for (const float end : {-bar.halfLength, bar.halfLength})
        AddSurface(peg, Shape::Circle(kPegRadius, {end, 0}), kLongPegBounce);
    const Vec2 size = Vec2(2 * kPegRadius + 8) + Vec2(2 * bar.halfLength, 0);
    DressPeg(peg, "zindle/long_peg", size, kit::kOrange).isLong = true;
}

// Distances run from centre lines, so the radii are added to the gap: at least 18 + 40 = 58 from a
// bar, and 9 + 40 = 49 from a wall.
bool HasRoomForPeg(Vec2 position) {
    const auto isClear = [&](const LongPeg& bar) { return bar.DistanceTo(position) >= 2 * kPegRadius + kNarrowestGap; };
    return kWallX - std::abs(position.x) >= kPegRadius + kNarrowestGap && std::ranges::all_of(kLongPegs, isClear);
}

float SlotX(float slotNum) {
    return (slotNum + 0.5f) * kSlotWidth - kWallX;
}

/// Staggered rows: the even ones stand over the slots, and the odd ones over the dividers.
void BuildPegs(Object& board) {
    constexpr Color kRowColors[kPegRows] = {
        Color::Hex(0xff5fa8), Color::Hex(0xff8a4a), Color::Hex(0xffd23a), Color::Hex(0x7df06c),
        Color::Hex(0x3fe6d4), Color::Hex(0x4fb8ff), Color::Hex(0xc08cff),
    };
    // HasRoomForPeg drops the end columns: an even row's outer pegs would stand 41 from the walls,
    // short of the 49 needed, and an odd row's last peg would be on the right wall itself.
    for (int row = 0; row < kPegRows; ++row)
        for (int column = 0; column < kNumPrizeSlots; ++column) {
            const Vec2 position{SlotX(static_cast<float>(column) + (row % 2 == 0 ? 0 : 0.5f)), RowY(row)};
            if (HasRoomForPeg(position)) BuildPeg(board, position, kRowColors[row]);
        }
    for (const LongPeg& bar : kLongPegs) BuildLongPeg(board, bar);
}

void BuildTile(Object& tile, PrizeSlot::SlotType type) {
    // The type is used directly as an index, so a new slot type needs its row in kTileLooks at the
    // same position.
    const TileLook& look = kTileLooks[static_cast<int>(type)];
    tile.name = tile.tag = "PrizeSlotUI";
    tile.Stretched();

    // The negative top inset lifts the light out of the tile: 100 units high, it stands on the
    // tile's top edge and fades out upwards.
    Object& light = tile.AddChild("Light").Docked(Edge::Top, 2 * kDividerHeight, {2, -2 * kDividerHeight, 2, 0});
    light.Add<Box>(look.color.WithAlpha(0)).bottomColor = look.color.WithAlpha(0.6f);

    auto& ui = tile.Add<PrizeSlotUI>();
    ui.bg = tile.AddChild("Plate").Stretched().Add<kit::Plate>(look.color, 10, 6);
    ui.bgFlickerColor = kWhite;
    ui.labelFlickerColor = kit::kGold;
    auto label = kit::Label(tile, "", kit::kNumber);
    if (look.icon) {
        kit::Icon(tile, look.icon, 46).Anchored(Anchor::Top, {0, -4});
        label.WithTextSize(27).Docked(Edge::Bottom, 34, {6, 0, 6, 9});
    } else {
        label.WithTextSize(type == PrizeSlot::SlotType::GameOver ? 23 : 40).Stretched({5, 4, 5, 10}).Wrapped();
    }
    ui.label = label;
}

void BuildDivider(Object& board, float x) {
    constexpr float kOutline = 2.5f;
    constexpr Vec2 kSize{2 * kDividerRadius, kDividerHeight};
    Object& divider = board.AddChild("Divider").At({x, kFloorY + kDividerHeight / 2});
    AddSurface(divider, Shape::Rectangle(kSize), kSlotBounce);
    AddSurface(divider, Shape::Circle(kDividerRadius, {0, kDividerHeight / 2}), kSlotBounce);

    auto& post = divider.Sized(kSize + 2.f * Vec2(kOutline, kOutline + kDividerRadius)).Add<Box>(kWhite, kSize.x);
    post.bottomColor = kit::kMuted;
    post.borderWidth = kOutline;
    post.borderColor = kit::kInk;
}

void BuildSlots(Object& board, ZindleGameController& game) {
    Object& row = board.AddChild("PrizeSlots");
    auto& holder = row.Add<PrizeSlotHolder>();
    auto& tiles = row.Add<PrizeSlotUIHolder>();
    tiles.buildTile = BuildTile;
    holder.prizeSlotHolderUI = tiles;
    holder.gameController = game;
    game.prizeSlotHolder = holder;

    for (int slotNum = 0; slotNum < kNumPrizeSlots; ++slotNum) {
        const float x = SlotX(static_cast<float>(slotNum));
        Object& slot = row.AddChild("Slot").Sized({kSlotWidth, kTileHeight}).At({x, kFloorY - kTileHeight / 2});
        // Centred on the tile's top edge, the zone rises 14 above the floor, to -220. A ball that
        // just touches it from above has its centre at -203 and its top at -186, below the
        // straight part of the dividers, which ends at -184. The zone is one ball diameter
        // narrower than the slot, which keeps it out of reach of a ball in the next slot.
        const Vec2 zone{kSlotWidth - 2 * kBallRadius, 2 * kTriggerHeight};
        slot.Add<Collider>(Shape::Rectangle(zone, {0, kTileHeight / 2}), Collider::Trigger);
        slot.Add<PrizeSlotTrigger>(holder, slotNum);
        tiles.slots[slotNum] = slot;
        if (slotNum > 0) BuildDivider(board, x - kSlotWidth / 2);
    }
}

Zindle& BuildBall(Object& board) {
    Object& ball = board.AddChild("Zindle").At({0, kDropperY});
    ball.tag = Zindle::kTag;
    ball.Add<Collider>(Shape::Circle(kBallRadius)).friction = kFriction;
    auto& body = ball.Add<RigidBody>();
    // A kinematic body ignores gravity, so the ball hangs at the dropper's height until its type
    // is changed.
    body.SetType(BodyType::Kinematic);
    body.mass = kBallMass;

    auto& trail = ball.AddChild("Trail").Add<Trail>();
    trail.color = Color::Hex(0xffb8f0, 0.75f);
    trail.width = 1.7f * kBallRadius / kWorldUnit;
    trail.seconds = 0.3f;

    Object& picture = ball.AddChild("Picture");
    kit::Glow(picture, 6 * kBallRadius, kWhite.WithAlpha(0.55f));
    kit::Picture(picture, "zindle/ball", Vec2(2 * kBallRadius + 6));

    auto carriage = kit::Picture(board, "zindle/dropper", {84, 104}).Named("Dropper").At({0, kDropperY});
    auto& dropper = carriage.Add<Dropper>();
    dropper.ball = ball;
    dropper.ballPicture = picture;
    dropper.reach = kDropperReach;

    auto& zindle = ball.Add<Zindle>();
    zindle.body = body;
    zindle.trail = trail.object();
    zindle.hover = dropper;
    return zindle;
}

}  // namespace

void BuildBoard(Object& stage, ZindleGameController& game) {
    // Gravity is a global setting in world units. The 506 canvas units from dropper to floor are
    // 10.12 of them, about 1.25 s of free fall with no pegs in the way.
    Physics::SetGravity({0, -kGravity});
    auto board = kit::Picture(stage, "zindle/playfield", kBoardSize).Named("Board").At(kBoardCentre);
    BuildWalls(board);
    BuildSlots(board, game);
    BuildPegs(board);
    game.zindle = BuildBall(board);
    BuildLitFrame(board, 24, kSlotWidth / 2);
}

}  // namespace dunkora::cabinet
