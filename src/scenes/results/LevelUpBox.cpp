/*
 * Builds the level-up overlay with its burst and confetti, the title, two level stars, the rewards
 * and the continue button. A LevelUpScreen on the overlay receives references to the parts that
 * change, and the level and amount texts start empty. The rewards come in three layouts under one
 * parent. The overlay is returned so that the caller can keep hold of it.
 */
#include "presentation/effects/Confetti.h"
#include "roster/levels/LevelUpScreen.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"
#include "scenes/results/ResultsPanels.h"

namespace dunkora {
namespace {

constexpr int kConfettiPieces = 110;

/// A star with the level on it; the label's object carries the star, so the two grow together.
Text& BuildLevelStar(Object& parent) {
    auto number = kit::Label(parent, "", kit::kTitle).WithTextSize(48).Sized({66, 60});
    // The star is a child of the number, so it needs a negative order to be drawn behind its
    // parent and leave the digits readable.
    kit::Icon(number, "xp", 160).At({0, 5})->sortingOrder = -1;
    number.Add<SortingGroup>();
    return *number;
}

// Three alternatives are built: Zindles alone, gold alone, or gold with cash. Gold has a label in
// two of them, so `goldAmount` and `goldAmount2` are filled separately.
void BuildRewards(Object& stage, LevelUpScreen& screen) {
    Object& rewards = stage.AddChild("Rewards");
    screen.rewards = rewards;

    Object& zindles = rewards.AddChild("Zindles");
    screen.oneItemZindlePanel = zindles;
    screen.zindlesAmount = kit::Amount(zindles, "zindle", "", 170).At({0, 24});
    kit::Label(zindles, Term{"LEVEL ZINDLE DESC"}, kit::kStrong).At({0, -106});

    auto gold = kit::Amount(rewards, "gold", "", 150);
    // One widget serves as both the panel to show and the text to fill.
    screen.oneItemPanel = gold;
    screen.goldAmount = gold;

    auto both = kit::Column(rewards);
    screen.twoItemPanel = both;
    screen.goldAmount2 = kit::Amount(both, "gold", "", 100);
    screen.cashAmount = kit::Amount(both, "cash", "", 100);
}

}  // namespace

Object& BuildLevelUpBox(Object& canvas) {
    auto overlay = kit::Overlay(canvas, "LevelUpScreen");
    auto& screen = overlay.Add<LevelUpScreen>();
    Object& stage = overlay.content;

    kit::Sunburst(stage, 1000, kit::kPurple);
    kit::Glow(stage, 640, kit::kPurple.WithAlpha(0.8f));
    kit::Group(stage, "Confetti").Add<Confetti>(kConfettiPieces);
    kit::Label(stage, Term{"LEVEL UP"}, kit::kTitle).WithTextSize(96).Coloured(kit::kGold).At({0, 262});
    screen.prevLevel = BuildLevelStar(stage);
    screen.newLevel = BuildLevelStar(stage);
    BuildRewards(stage, screen);

    auto button = kit::Primary(stage, Term{"CONTINUE"}, Bind(screen, &LevelUpScreen::ContinueOnClick));
    kit::PopsIn(button.Named("ContinueButton").Sized(kit::kLargeButtonSize).At({0, -256}));
    screen.continueButton = button;
    return overlay;
}

}  // namespace dunkora
