/*
 * Builds a jointed player out of sprites in two linked trees. Hips, torso, shoulders and neck are
 * nested, so each moves with the one above it, while the limbs' bones lie side by side under the
 * rig and are tied to their joints by the entries of rig_.limbs. As the pieces are made, the
 * renderers that take a player's look are handed to PlayerVisual. BuildFigure and BuildMenuFigure
 * share this builder and differ in what they do with the ball, the sorting and the clock.
 */
#include "scenes/figure/Figure.h"

#include <fmt/core.h>

#include "presentation/look/FigureRig.h"
#include "scenes/figure/Balls.h"
#include "scenes/figure/Heads.h"

namespace dunkora {
namespace {

// The skeleton, in units. The pieces in assets/art/figure/body are drawn to these lengths.
constexpr float kUpperArm = 0.46f;
constexpr float kForearm = 0.42f;
constexpr float kThigh = 0.49f;
constexpr float kShin = 0.47f;
constexpr Vec2 kNeck{0.01f, 0.8f};
constexpr Vec2 kBallAtRest{0.48f, 1.35f};
constexpr float kArmStretch = 1.25f;
constexpr float kLegStretch = 1.06f;

constexpr float kHeadScale = 1.09f;
constexpr float kOwnBallScale = 0.84f;

/// The half of the body toward the viewer, or the half away.
struct Side {
    std::string_view name;
    std::string_view art;
    Vec2 shoulder;
    Vec2 hip;
    figure_order::Place arm, hand, leg, shorts;
};

using enum figure_order::Place;
constexpr Side kNear{"Near", "near", {-0.22f, 0.63f}, {-0.09f, 0}, kNearArm, kNearHand, kNearLeg, kNearShorts};
constexpr Side kFar{"Far", "far", {0.21f, 0.63f}, {0.09f, 0}, kFarArm, kFarArm, kFarLeg, kFarShorts};

/// Pieces of one order are drawn in the order they are made here.
class FigureBuilder {
public:
    // Each member is made from earlier ones, and C++ initialises members in the order of their
    // declaration. The fields at the end of the class therefore have to keep this order.
    FigureBuilder(Object& parent, std::string_view band)
        : band_(band),
          root_(parent.AddChild("Figure")),
          visual_(root_.Add<PlayerVisual>()),
          rig_(root_.AddChild("Rig").Add<FigureRig>()),
          hips_(rig_.object().AddChild("Hips")),
          torso_(hips_.AddChild("Torso")),
          shoulders_(torso_.AddChild("Shoulders")) {}

    Figure Build() {
        AddTorso();
        // Far before near, so that where both share an order the near piece is drawn on top. The
        // rig's limbs end up as far arm, near arm, far leg, near leg.
        for (const Side& side : {kFar, kNear}) AddArm(side);
        // The figure faces +x, which turns its right side to the viewer: the far leg wears the
        // left shoe.
        AddLeg(kFar, visual_.leftShoeFill, visual_.leftShoe);
        AddLeg(kNear, visual_.rightShoeFill, visual_.rightShoe);

        Object& head = torso_.AddChild("Neck").At(kNeck).AddChild("Head").Scaled(kHeadScale);
        visual_.headVisual = AddFigureHead(head, band_);

        Object& ballTarget = rig_.object().AddChild("BallTarget").At(kBallAtRest);
        Object& ball = ballTarget.AddChild("OwnBall").Scaled(kOwnBallScale);
        // The picture undoes its parent's scale, 0.84 * (1 / 0.84) = 1, so the ball is drawn at
        // its true size while the object above it rests at 0.84.
        visual_.ballVisual = AddBallVisual(ball.AddChild("Picture").Scaled(1 / kOwnBallScale));
        // Replaces the layer that AddBallVisual set, which would be wrong for a figure in another
        // band.
        visual_.ballVisual->SetSortingLayerName(band_);

        return {root_, visual_, root_.Add<Animator>("figure"), rig_.object(), head, ballTarget, ball};
    }

private:
    SpriteRenderer& Piece(Object& parent, std::string name, const Sprite& sprite, figure_order::Place place) const {
        return parent.AddChild(std::move(name)).Add<SpriteRenderer>(sprite, figure_order::Of(band_, place));
    }

    static Sprite Art(std::string_view name) { return Sprite::Load(fmt::format("figure/body/{}", name)); }
    // The near side's "thigh" becomes "near-thigh", loaded from "figure/body/near-thigh".
    static Sprite Art(const Side& side, std::string_view name) { return Art(fmt::format("{}-{}", side.art, name)); }
    static std::string Named(const Side& side, std::string_view part) { return fmt::format("{}{}", side.name, part); }

    // A child of the rig, not of the bone above it, so turning an upper arm does not carry the
    // forearm along by itself.
    Object& Bone(const Side& side, std::string_view part) const { return rig_.object().AddChild(Named(side, part)); }

    void AddTorso() {
        visual_.pants.emplace_back(Piece(hips_, "Pelvis", Art("pelvis"), kFarShorts));
        // Chest, jersey and graphics share one order, so these three calls have to stay in this
        // sequence for the cloth to cover the skin and the graphics the cloth.
        visual_.skin.emplace_back(Piece(shoulders_, "Chest", Art("chest"), kTorso));
        // Jersey and graphics start without a sprite.
        visual_.jersey = Piece(torso_, "Jersey", {}, kTorso);
        visual_.jerseyGraphics = Piece(torso_, "JerseyGraphics", {}, kTorso);
    }

    void AddArm(const Side& side) {
        Object& upper = Bone(side, "UpperArm");
        Object& lower = Bone(side, "Forearm");
        Object& hand = Bone(side, "Hand");
        visual_.skin.emplace_back(Piece(upper, "Skin", Art(side, "upper-arm"), side.arm));
        visual_.skin.emplace_back(Piece(lower, "Skin", Art(side, "forearm"), side.arm));
        visual_.armbands.emplace_back(Piece(lower, "Armband", Art(side, "armband"), side.arm));
        // Palm and fist hang on the same hand, and both start active and take the skin's colour.
        visual_.skin.emplace_back(Piece(hand, Named(side, "Palm"), Art(side, "hand"), side.hand));
        visual_.skin.emplace_back(Piece(hand, Named(side, "Fist"), Art(side, "fist"), side.hand));

        Object& shoulder = shoulders_.AddChild(Named(side, "Shoulder")).At(side.shoulder);
        rig_.limbs.push_back(
            {shoulder, Bone(side, "HandTarget"), upper, lower, hand, kUpperArm, kForearm, -1, kArmStretch});
    }

    // The shoes are named fields of the visual, not entries in a list, so the caller passes the
    // pair that this leg has to fill.
    void AddLeg(const Side& side, Ref<SpriteRenderer>& shoeFill, Ref<SpriteRenderer>& shoe) {
        Object& upper = Bone(side, "Thigh");
        Object& lower = Bone(side, "Shin");
        Object& foot = Bone(side, "Foot");
        visual_.skin.emplace_back(Piece(upper, "Skin", Art(side, "thigh"), side.leg));
        visual_.pants.emplace_back(Piece(upper, "Shorts", Art(side, "shorts"), side.shorts));
        visual_.skin.emplace_back(Piece(lower, "Skin", Art(side, "shin"), side.leg));
        // Not handed to the visual, unlike the pieces around it, so the sock keeps the colours of
        // its art.
        Piece(lower, "Sock", Art("sock"), side.leg);
        shoeFill = Piece(foot, "ShoeFill", Art("shoe-fill"), side.leg);
        shoe = Piece(foot, "Shoe", Art("shoe"), side.leg);

        Object& hip = hips_.AddChild(Named(side, "Hip")).At(side.hip);
        rig_.limbs.push_back({hip, Bone(side, "FootTarget"), upper, lower, foot, kThigh, kShin, 1, kLegStretch});
    }

    std::string_view band_;
    Object& root_;
    PlayerVisual& visual_;
    FigureRig& rig_;
    Object& hips_;
    Object& torso_;
    Object& shoulders_;
};

}  // namespace

Figure BuildFigure(Object& parent, std::string_view sortingLayerName) {
    // The builder is gone after this line. The references in the figure stay good, as they point
    // to objects in the scene and not into the builder.
    Figure figure = FigureBuilder(parent, sortingLayerName).Build();
    figure.ball.SetActive(false);
    return figure;
}

Figure BuildMenuFigure(Object& parent) {
    Figure figure = FigureBuilder(parent, figure_order::kPlayer).Build();
    figure.root.Add<SortingGroup>();
    // Unscaled time keeps the figure moving while game time is slowed or stopped.
    figure.animator.unscaledTime = true;
    figure.animator.Play("GuiSpin");
    return figure;
}

}  // namespace dunkora
