/*
 * Serves two uses with one label. On the pause and loading screens, enabling picks a tip and
 * NextHint pages through the table; in a match, enabling only plays the pop, and the caller
 * chooses the text through one of the named hints.
 */
#include "core/hints/GameHintMsg.h"

#include <array>

#include "core/audio/GameSounds.h"
#include "core/hints/KeyWording.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Random.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

// These are lookup terms, not the text shown. Their spelling, odd or not, has to match the
// language table, and SetInstruction also builds the keyboard term from it.
constexpr auto kTips = std::to_array<std::string_view>({
    "YOU WILL MOVE SLOW",
    "YOUR ENERGY WILL NOT",
    "STEAL THE BALL WHEN IT IS BLINKING",
    "Upgrade your DEFENSE",
    "YOU CAN’T STEAL WHEN PLAYER IS SHOOTING",
    "WIN TOURNAMENTS 3 TIMES TO COLLECT TROPHIES",
    "SCORE 3S BY SHOOTING",
    "RECHARGE YOUR ENERGY BY",
    "PUMP FAKE BY QUICKLY",
    "YOU CAN STEAL THE",
    "TIRED DEFENDERS ARE EASIER TO GET PAST",
    "TIP: RELEASE AFTER PEAK OF JUMP",
    "GET A RUNNING START TO DUNK",
    "PLAY EVERYDAY TO OPEN YOUR DAILY BAGS",
    "YOU NEED FULL ENERGY TO STEEL",
    "GET A FREE BAG BY WINNING A TOURNAMENT 3X",
    "Meet people at the rim to block their dunks",
    "OPPONENT MUST BE IN RED TO STEEL",
    "CONSERVE YOUR ENERGY WHEN POSSIBLE",
    "JUMPING USES A LOT OF ENERGY",
    "YOU NEED FULL ENERGY TO DUNK",
    "GETTING PAST THE DEFENDER USES A LOT OF ENERGY",
    "JABSTEP by quickly tapping forward",
    "REPLAY TOURNAMENTS FOR AN INCREASING CHALLENGE",
    "PRESS BACK THEN FORWARD TO DO A CROSSOVER",
    "Use PUMPFAKES and JABSTEPS to confuse people",
});
constexpr int kTipCount = kTips.size();

constexpr float kPopScale = 1.05f;
constexpr float kPopTime = 0.16f;
constexpr float kPopHold = 0.14f;

}  // namespace

void GameHintMsg::OnEnable() {
    if (isPauseScreen || isLoadScreen) {
        // NextHint steps on from the random number, so the tip shown is the one after it. On the
        // pause screen this also plays the select sound.
        currentHintNum_ = Random::Int(0, kTipCount);
        NextHint(false);
    } else {
        StartRoutine(Pop());
    }
}

Routine GameHintMsg::Pop() {
    Tween::Scale(object(), Vec2(kPopScale), kPopTime).With(Ease::OutExpo).Unscaled();
    // The wait of 0.14 seconds is shorter than the growth of 0.16, so the return is started just
    // before the growth has run its time.
    co_await UnscaledSeconds(kPopHold);
    Tween::Scale(object(), Vec2(1), kPopTime).With(Ease::InExpo).Unscaled();
}

void GameHintMsg::NextHint(bool goBack) {
    if (!isLoadScreen) GameSounds::instance->Play_select();
    // Adding the count keeps the sum from going negative: with 26 tips, back from 0 gives 25, and
    // forward from 25 gives 52, which wraps to 0.
    currentHintNum_ = (currentHintNum_ + kTipCount + (goBack ? -1 : 1)) % kTipCount;
    Show(kTips[currentHintNum_]);
}

void GameHintMsg::DontSwipe() {
    const int roll = Random::Int(0, 100);
    // Rolls from 66 up take the first wording, 33 to 65 the second and 32 or less the third, about
    // a third each.
    if (roll > 65)
        Show("DONT SWIPE OR FLICK TO SHOOT");
    else if (roll > 32)
        Show("DO NOT SWIPE WHEN SHOOTING OR JUMPING");
    else
        Show("ALWAYS PRESS AND RELEASE IN SAME SPOT");
}

void GameHintMsg::Show(std::string_view term) {
    SetInstruction(*msg, term);
}

}  // namespace dunkora
