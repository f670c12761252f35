/*
 * Builds the invisible, working half of a basket around its picture: solid rim and board, and
 * trigger zones for the net, scoring, dunks and the ball going out. Shapes are written once, for
 * the end where the direction is 1, and the end's scale mirrors them for the other. Contacts reach
 * the picture through the shake effect and the net handed to the components.
 */
#include "scenes/gameplay/CourtEnd.h"

#include "match/court/BasketTrigger.h"
#include "match/court/Court.h"
#include "match/court/Hoop.h"
#include "match/court/HoopVisualAnchor.h"
#include "match/court/Net.h"
#include "match/court/OutOfBounds.h"
#include "match/court/StarBurst.h"
#include "match/flow/GameController.h"
#include "platform/physics/RigidBody.h"
#include "presentation/effects/ShakeEffect.h"
#include "scenes/arena/ArenaBuilder.h"
#include "scenes/gameplay/CourtPhysics.h"

namespace dunkora {
namespace {

using namespace court;

/// Tall enough that the fastest ball is seen on both sides of the ring.
constexpr Vec2 kBasketZone{2 * kRingRadius, 0.6f};
/// The board's top falls away by this much toward the wall, so that no ball can rest on it.
constexpr float kBoardTopSlope = 0.15f;

// Parts of the net, from the middle of the ring.
constexpr Bounds kNetMiddle{{-0.5f, -0.5f}, {0.1f, -0.35f}};
constexpr Bounds kNetBack{{0.4f, -0.5f}, {0.6f, -0.35f}};
// Surrounds the middle zone's height from 0.2 to 0.85 below the ring and is 0.9 wide.
constexpr Bounds kNetOutside{{-0.45f, -0.85f}, {0.45f, -0.2f}};

// The area is in the end's own coordinates, so it is mirrored along with the end.
Object& AddZone(Object& end, std::string_view tag, const Bounds& area, Layer layer = layers::kZone) {
    return AddCollider(end, tag, layer, Shape::Rectangle(area), Collider::Trigger).object();
}

// Seen from the side the ring is just two small circles, one at each edge, and a ball can fall
// between them. Both colliders sit on one object, so they share its tag and its Hoop.
void AddRim(Object& end, ShakeEffect& shake) {
    const auto edge = [](float x) { return Shape::Circle(kRimThickness / 2, kHoop + Vec2(x, 0)); };
    Object& rim = AddBouncer(end, tags::kRim, layers::kRim, edge(-kRingRadius), kHoopBounce).object();
    // AddBouncer sets up only the front edge's collider, so the back edge gets its friction and
    // bounce by hand.
    auto& back = rim.Add<Collider>(edge(kRingRadius));
    back.friction = kBallFriction;
    back.restitution = kHoopBounce;
    rim.Add<Hoop>(shake);
}

void AddBackboard(Object& end, ShakeEffect& shake, float direction) {
    const Shape shape = Shape::Polygon(
        {kBoard.min, kBoard.At(Anchor::BottomRight), kBoard.max - Vec2(0, kBoardTopSlope), kBoard.At(Anchor::TopLeft)});
    Collider& board = AddBouncer(end, "BackBoard", layers::kBackboard, shape, kHoopBounce);
    // A layup from behind the board goes through it, as if around it.
    board.accepts = [direction](const Collider& ball) {
        // Only a ball on the kBall layer can pass; on other layers it always hits the board.
        // Velocity is in world terms, unaffected by the end's mirroring, hence the product: with
        // direction -1, a speed of -3 gives 3 and bounces, while 3 gives -3 and goes through.
        return ball.object().layer != layers::kBall || ball.Body()->Velocity().x * direction > 0;
    };
    board.object().Add<BackBoard>(shake);
}

// The layers decide which zone a ball can touch. A scored ball meets kInsideNet but not kZone, so
// it swishes; an unscored one meets kZone but not kInsideNet, so it can only shake the net from
// outside.
void AddNet(Object& end, const HoopPicture& picture) {
    auto& net = picture.net.Add<Net>(picture.netAnimator);
    AddZone(end, "NetMiddle", kNetMiddle.Moved(kHoop), layers::kInsideNet).Add<NetTrigger>(net, &Net::SwishMiddle);
    AddZone(end, "NetBack", kNetBack.Moved(kHoop), layers::kInsideNet).Add<NetTrigger>(net, &Net::SwishBack);
    AddZone(end, "NetOutside", kNetOutside.Moved(kHoop)).Add<NetTrigger>(net, &Net::Shake);
}

void AddBasket(Object& end, GameController& game, const HoopPicture& picture, bool isEnemy) {
    auto& burst = picture.root.AddChild("StarBurst").Add<StarBurst>(Sprite::Load("effects/star"));
    burst.sortingLayer = SortingLayer::Effects;

    // The shape is centred on its object and the object is moved to the ring, so the basket's own
    // position is the ring's middle.
    auto& basket = AddZone(end, "Basket", Bounds::Around({}, kBasketZone)).At(kHoop).Add<BasketTrigger>();
    basket.gameController = game;
    basket.isEnemyBasket = isEnemy;
    basket.hoopVisual = picture.shake;
    basket.starParticles = burst;
}

}  // namespace

HoopVisualAnchor& BuildCourtEnd(GameController& game, const HoopPicture& picture, bool isEnemy) {
    const float direction = AttackDirection(isEnemy);
    Object& end = Scene::Create(isEnemy ? "EnemyEnd" : "PlayerEnd");
    end.SetLocalScale({direction, 1});

    AddRim(end, picture.shake);
    AddBackboard(end, picture.shake, direction);
    AddNet(end, picture);
    AddBasket(end, game, picture, isEnemy);
    // These five zones get no component here, and share a layer. Their tag is what tells them
    // apart.
    AddZone(end, tags::kAboveRim, kAboveRimZone);
    AddZone(end, tags::kAboveCylinder, kAboveCylinderZone);
    AddZone(end, tags::kBehindBackboard, kBehindBackboardZone);
    AddZone(end, tags::kDunkTrigger, kDunkZone);
    AddZone(end, tags::kUnderHoop, kUnderHoopZone);
    AddZone(end, "OutOfBounds", kOutOfBoundsZone).Add<OutOfBounds>(game);

    auto& anchor = picture.ringPivot.Add<HoopVisualAnchor>();
    anchor.isEnemy = isEnemy;
    return anchor;
}

}  // namespace dunkora
