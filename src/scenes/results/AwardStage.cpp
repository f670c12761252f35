/*
 * Builds the stage for a tournament award, switched off at first: two alternative awards on one
 * spot, a plaque with the tournament's name, a pair of cheerleaders and confetti. Each cheerleader
 * is a showcase figure that is dressed, given costume pieces on its bones and started in its
 * cheer. ChampAward_C receives both awards and the cheerleaders.
 */
#include "career/model/Tournament.h"
#include "career/results/ChampAward_C.h"
#include "presentation/effects/Confetti.h"
#include "presentation/look/Uniform.h"
#include "scenes/figure/Showcase.h"
#include "scenes/kit/Kit.h"
#include "scenes/results/ResultsPanels.h"

namespace dunkora {
namespace {

constexpr float kCheerleaderHeight = 350;
constexpr Vec2 kCheerleaderPlace{400, -290};
constexpr Uniform kCheerUniform{.graphic = 0, .graphicColor = 11, .jersey = 4, .armband = 4, .pants = 4};
constexpr int kConfettiPieces = 180;

struct Cheerleader {
    int look;
    /// -1 on the left of the trophy, 1 on its right.
    float side;
    /// Of the cheer, so that the two are not in lockstep.
    float startShare;
};

constexpr Cheerleader kCheerleaders[] = {{1, -1, 0}, {6, 1, 0.5f}};

// Hangs a sprite on a bone, so that it moves with it; the offset is from the bone. The bone must
// exist in the rig, as the result of FindChild is used unchecked.
void Wear(const Figure& figure, std::string_view bone, std::string_view art, figure_order::Place place, Vec2 at) {
    Object& piece = figure.rig.FindChild(bone)->AddChild("Costume").At(at);
    piece.Add<SpriteRenderer>(Sprite::Load(art), figure_order::Of(figure_order::kPlayer, place));
}

Object& BuildCheerleader(Object& anchor, const Cheerleader& who) {
    // The side flips only x: -1 gives {-400, -290} and 1 gives {400, -290}.
    Object& spot = anchor.AddChild("Cheerleader").At(kCheerleaderPlace * Vec2(who.side, 1));
    Object& facing = spot.AddChild("Facing");
    // Mirrors the right one: side -1 keeps the scale at 1, side 1 makes it -1, so the two face
    // opposite ways. The scale is on a child so that the returned spot stays unmirrored.
    facing.SetLocalScale({-who.side, 1});

    Figure figure = BuildShowcaseFigure(facing, kCheerleaderHeight, kWhite.WithAlpha(0.25f));
    Dress(figure.visual, who.look, true, kCheerUniform, 0);
    Wear(figure, "Hips", "ui/skirt", figure_order::kTorso, {0, -0.16f});
    for (const char* hand : {"NearHand", "FarHand"})
        Wear(figure, hand, "ui/pompom", figure_order::kNearHand, {0, -0.12f});
    figure.ball.SetActive(false);
    figure.animator.SetBool("GameOver", true);
    figure.animator.Play("Cheer", who.startShare);
    return spot;
}

Object& BuildAward(Object& prize, std::string_view icon, const char* term, Color color) {
    Object& award = prize.AddChild("Award");
    kit::Sunburst(award, 1100, color);
    kit::Glow(award, 620, color.WithAlpha(0.7f));
    kit::Icon(award, icon, 400).At({0, 10});
    kit::Label(award, Term{term}, kit::kTitle).WithTextSize(92).Coloured(color).At({0, 272});
    return award;
}

}  // namespace

ChampAward_C& BuildChampAward(Object& canvas, const Tournament& tournament) {
    Object& root = kit::Group(canvas, "ChampAward");
    root.SetActive(false);
    root.Add<Animator>("champ_award");
    auto& award = root.Add<ChampAward_C>();

    Object& prize = root.AddChild("Prize");
    award.award1 = BuildAward(prize, "trophy", "FIRST PLACE AWARD", kit::kGold);
    award.award2 = BuildAward(prize, "trophy_silver", "SECOND PLACE AWARD", kit::kMuted);
    kit::Banner(root.AddChild("Plaque").At({0, -250}), tournament.name, 440);

    award.cheerleaderAnchor = root.AddChild("Squad").AddChild("CheerleaderAnchor");
    // The loop runs over the award's places, so kCheerleaders must have at least as many entries.
    for (std::size_t i = 0; i < award.cheerleaders.size(); ++i)
        award.cheerleaders[i] = BuildCheerleader(*award.cheerleaderAnchor, kCheerleaders[i]);
    kit::Group(root, "Confetti").Add<Confetti>(kConfettiPieces);
    return award;
}

}  // namespace dunkora
