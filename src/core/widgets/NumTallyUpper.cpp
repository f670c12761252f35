/*
 * Counts a label up in a routine, one step every fortieth of a second, and closes by settling its
 * size and writing the exact final number.
 */
#include "core/widgets/NumTallyUpper.h"

#include "core/audio/GameSounds.h"
#include "platform/animation/Tween.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

constexpr float kStepSeconds = 0.025f;
constexpr int kPulseEvery = 100;
constexpr float kPulseScale = 1.15f;
constexpr float kPulseSeconds = 0.05f;
constexpr float kSettleSeconds = 1;

}  // namespace

void NumTallyUpper::UpdateNum(int startNum, int finishNum, int speed, bool playSound) {
    StartRoutine(CountUp(startNum, finishNum, speed, playSound));
}

Routine NumTallyUpper::CountUp(int startNum, int finishNum, int speed, bool playSound) {
    bool swollen = false;
    // A step of zero or less skips the loop, which could otherwise never end. From 0 to 250 by 100
    // it shows 0, 100 and 200, and the last line writes 250.
    for (long long shown = startNum; speed > 0 && shown <= finishNum; shown += speed) {
        text->SetText(FormatThousands(shown));
        co_await Seconds(kStepSeconds);
        if (playSound) GameSounds::instance->Play_light_click_2();
        // Only exact multiples of 100 turn the pulse, so counting from 5 by 10 never swells the
        // label.
        if (shown % kPulseEvery != 0) continue;
        swollen = !swollen;
        Tween::Scale(text->object(), Vec2(swollen ? kPulseScale : 1), kPulseSeconds).With(Ease::OutExpo);
    }
    if (playSound) GameSounds::instance->Play_light_click_2();
    // An odd number of pulses leaves the label swollen.
    Tween::Scale(text->object(), Vec2(1), kSettleSeconds).With(Ease::OutExpo);
    text->SetText(FormatThousands(finishNum));
}

}  // namespace dunkora
