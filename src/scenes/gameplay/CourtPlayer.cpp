/*
 * Assembles a player out of nested objects: a root with the physical body, a "Stature" standing at
 * the feet, and a "Reach" inside it for the hands. Triggers for catching, dunking and blocking
 * hang from these, along with the figure, the sprint bar and the thirst icon. PlayerController is
 * made first, and the helpers then fill in its fields, so the order in BuildCourtPlayer matters.
 * The floor shadow is shared with the drawn ball.
 */
#include "scenes/gameplay/CourtPlayer.h"

#include "match/court/Court.h"
#include "match/flow/GameController.h"
#include "match/player/BallCatcher.h"
#include "match/player/Dunker.h"
#include "match/player/PlayerController.h"
#include "match/player/Shooter.h"
#include "match/player/ShotBlocker.h"
#include "match/player/SprintBar.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Box.h"
#include "presentation/effects/Shadow.h"
#include "presentation/look/FigureOrder.h"
#include "presentation/look/PlayerVisual.h"
#include "scenes/figure/Figure.h"
#include "scenes/gameplay/CourtPhysics.h"

namespace dunkora {
namespace {

using namespace court;

/// From the player's origin, at the waist.
constexpr Vec2 kFeet{0, kFloorY - kPlayerStart.y};
// Runs from the feet to 1 above the waist and is 0.6 wide. Arms and raised hands are outside it
// and are covered by triggers.
constexpr Bounds kBody{{-0.3f, kFeet.y}, {0.3f, 1}};
constexpr float kDunkProbeRadius = 0.15f;

constexpr Color kShadowColor = Color::Hex(0x0a0c1e, 0.34f);
// Height of the shadow as a share of its width: a player's, 1.9 wide, is 0.456 high.
constexpr float kShadowFlatness = 0.24f;
constexpr float kShadowShrink = 0.07f;
constexpr float kPlayerShadowWidth = 1.9f;

// Measured from the feet, because the bar hangs from "Stature".
constexpr Vec2 kBarPlace{0, 3.3f};
constexpr Vec2 kBarSize{1.5f, 0.27f};
constexpr float kBarBorder = 0.05f;
constexpr Color kBarFrame = Color::Hex(0x101a3c);
constexpr Color kBarFull = Color::Hex(0x4fe05a);
constexpr Color kBarMedium = Color::Hex(0xffc928);
constexpr Color kBarLow = Color::Hex(0xff4438);

constexpr Vec2 kWarningPlace{0, 3.9f};
constexpr float kWarningHeight = 0.75f;

/// A box with round ends, drawn behind the figures and the ball.
Box& AddPill(Object& parent, std::string name, Vec2 size, Color color) {
    // A radius of half the height is what makes the ends round.
    auto& pill = parent.AddChild(std::move(name)).Sized(size).Add<Box>(color, size.y / 2);
    pill.blocksPointer = false;
    return pill;
}

SprintBar& AddSprintBar(Object& stature, GameController& game, bool isPlayer2) {
    Object& root = stature.AddChild("SprintBar").At(kBarPlace);
    // The two bars get different orders, so that they don't fight over which is in front when the
    // players overlap.
    root.Add<SortingGroup>().sortingOrder = figure_order::kHoopFront + (isPlayer2 ? 1 : 2);
    // The glow is 0.2 larger than the bar each way, 1.7 by 0.47, so it shows around the frame. It
    // starts hidden.
    Box& glow = AddPill(root, "Glow", kBarSize + 0.2f, kBarFull.WithAlpha(0.85f));
    glow.softness = 0.16f;
    glow.object().SetActive(false);
    AddPill(root, "Frame", kBarSize, kBarFrame);
    const Vec2 fillSize = kBarSize - 2 * kBarBorder;
    Box& fill = AddPill(root, "Fill", fillSize, kBarFull);
    // Pivoted on its left end, the fill keeps that end in place when its width changes. With a
    // border of 0.05 it is 1.4 wide, so it starts at x -0.7 and fills the frame evenly.
    fill.object().Pivoted(Anchor::Left).At({-fillSize.x / 2, 0});

    auto& bar = root.Add<SprintBar>();
    bar.isOpponent = isPlayer2;
    bar.gameRoster = game.gameRoster;
    bar.gameComputer = game.gameComputer;
    bar.fill = fill;
    bar.glow = glow.object();
    bar.fullColor = kBarFull;
    bar.mediumColor = kBarMedium;
    bar.lowColor = kBarLow;
    return bar;
}

// Scales the picture to a height of 0.75 whatever its own size: a sprite 1.5 high gets a scale of
// 0.5.
Drawable& AddHydrationWarning(Object& stature) {
    const Sprite drop = Sprite::Load("ui/icons/water");
    const float scale = kWarningHeight / drop.WorldBounds().Size().y;
    Object& icon = stature.AddChild("HydrationWarning").At(kWarningPlace).Scaled(scale);
    // The target is an absolute scale, so it has to include the icon's own: from 0.5 the pulse
    // goes to 0.6 and back.
    Tween::Scale(icon, Vec2(scale * 1.2f), 0.4f).With(Ease::InOutSine).PingPong();
    return icon.Add<SpriteRenderer>(drop);
}

/// A trigger that the player carries, on an object at its middle.
Collider& AddReach(Object& parent, std::string_view tag, const Bounds& area) {
    // The shape gets only the area's size and is centred on its object; moving the object then
    // puts it in place. The object's position is thus the middle of the reach.
    Collider& zone = AddCollider(parent, tag, layers::kReach, Shape::Rectangle(area.Size()), Collider::Trigger);
    zone.object().At(area.Centre());
    return zone;
}

// Three stacked triggers that differ only in area and in the height they report to BallCatcher.
void AddCatchers(PlayerController& player) {
    using enum BallCatcher::Height;
    AddReach(*player.stature, "PlayerLow", kLowCatcher).object().Add<BallCatcher>(player, Low);
    AddReach(*player.stature, tags::kPlayerMiddle, kMiddleCatcher).object().Add<BallCatcher>(player, Middle);
    AddReach(*player.stature, "PlayerHigh", kHighCatcher).object().Add<BallCatcher>(player, High);
}

// Needs `player.reach` to be set, and a template that is already filled in.
void AddHands(PlayerController& player, const Template& ballTemplate) {
    Object& reach = *player.reach;
    auto& shooter = reach.AddChild("Shooter").At(kShootingPoint).Add<Shooter>();
    shooter.playerController = player;
    shooter.frontToe = reach.AddChild("FrontToe").At(kFrontToe);
    shooter.ballTemplate = ballTemplate;
    // The hoop and the target are stored for one end of the court; AtEnd turns them to the end
    // that this player attacks.
    shooter.hoop = AtEnd(kHoop, player.AttackDirection());
    shooter.shootTarget = AtEnd(kShootTarget, player.AttackDirection());
    player.shooter = shooter;

    // The probe sits at the same point as the shooter. Its layer, kReach, meets kZone, where the
    // hoop's dunk zone lies.
    Collider& probe = AddCollider(reach, "Dunker", layers::kReach, Shape::Circle(kDunkProbeRadius), Collider::Trigger);
    probe.object().At(kShootingPoint).Add<Dunker>(shooter);
    player.dunker = probe.object();

    Collider& box = AddReach(reach, "ShotBlocker", Bounds::Around(kRaisedHands, ShotBlocker::kNarrowBox));
    box.object().Add<ShotBlocker>(player, box);
}

// Builds the figure under "Stature" and gives the controller the parts it drives. The visual is
// returned instead, for the caller to pass on.
PlayerVisual& AddFigure(PlayerController& player) {
    const Figure figure =
        BuildFigure(*player.stature, player.isPlayer2 ? figure_order::kPlayer2 : figure_order::kPlayer);
    player.anim = figure.animator;
    player.global_CTRL = figure.rig;
    player.animatedBall = figure.ballTarget;
    player.animatedHead = figure.head;
    return figure.visual;
}

}  // namespace

Shadow& AddFloorShadow(Object& parent, Object& caster, float width) {
    auto& shadow = parent.AddChild("Shadow").Add<Shadow>();
    // Sets the world position, not the local one: for a player the parent is the caster itself,
    // whose origin is at the waist.
    shadow.object().SetPosition({caster.Position().x, kFloorY});
    shadow.parentTrans = caster;
    shadow.adjustSizeByY = true;
    shadow.adjustSizeByMult = kShadowShrink;
    Box& disc = AddPill(shadow.object(), "Disc", Vec2(width), kShadowColor);
    disc.softness = width / 10;
    // The disc is made round and then flattened by its scale, which flattens its soft edge too.
    disc.object().SetLocalScale({1, kShadowFlatness});
    return shadow;
}

CourtPlayer BuildCourtPlayer(GameController& game, bool isPlayer2) {
    Object& root = Scene::Create(isPlayer2 ? "Player2" : "Player1");
    // The minus sign starts the player at the end opposite the basket to attack.
    root.At(AtEnd(kPlayerStart, -AttackDirection(isPlayer2)));
    root.tag = tags::kPlayer;
    root.layer = layers::kPlayer;

    auto& player = root.Add<PlayerController>();
    player.isPlayer2 = isPlayer2;
    player.gameController = game;
    player.rig2D = root.Add<RigidBody>();
    // Keeps collisions from tipping the player over.
    player.rig2D->fixedRotation = true;
    root.Add<Collider>(Shape::Rectangle(kBody));

    AddFloorShadow(root, root, kPlayerShadowWidth);
    // The origin is at the feet, so scaling "Stature" would make the player taller without lifting
    // the feet off the floor.
    player.stature = root.AddChild("Stature").At(kFeet);
    player.reach = player.stature->AddChild("Reach");
    player.sprintBar = AddSprintBar(*player.stature, game, isPlayer2);
    AddCatchers(player);
    AddHands(player, game.ballTemplate);
    // Values in braces are evaluated from left to right, so the figure is always built before the
    // warning icon.
    return {player, AddFigure(player), AddHydrationWarning(*player.stature)};
}

}  // namespace dunkora
