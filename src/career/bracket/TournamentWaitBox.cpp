/*
 * Counts down once a second and shows the time left; at zero it chimes, resets the play button if
 * there is one and unlocksPlay holds, and hides itself. Every change to the count goes through
 * SetSecondsToWait, which stops it at 0 and keeps the text in step.
 */
#include "career/bracket/TournamentWaitBox.h"

#include "career/entries/PlayButton.h"
#include "core/audio/GameSounds.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/Saturating.h"
#include "core/model/SessionVars.h"
#include "core/model/TarnwickUtils.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

constexpr char kTestStartKey[] = "TEST_WAIT_TIMESTAMP";
constexpr int kTestSeconds = 90;

}  // namespace

void TournamentWaitBox::OnEnable() {
    InvokeRepeating(1, 1, [this] { CountSeconds(); });
}

void TournamentWaitBox::Start() {
    // What is left is start + 90 - now: a test begun at 1000 and seen at 1030 has 60 seconds to
    // go.
    if (isDevTest)
        SetSecondsToWait(SaturatingAdd(PlayerPrefsHelper::GetInt(kTestStartKey), kTestSeconds - SessionVars::Now()));
}

void TournamentWaitBox::SetSecondsToWait(int seconds) {
    secondsLeft_ = std::max(seconds, 0);
    timeText->SetText(TarnwickUtils::GetTimeFromSeconds(secondsLeft_));
}

void TournamentWaitBox::ResetDevTestTimestamp() {
    PlayerPrefsHelper::SetInt(kTestStartKey, SessionVars::Now(), kLocalOnly);
    SetSecondsToWait(kTestSeconds);
}

void TournamentWaitBox::CountSeconds() {
    SetSecondsToWait(secondsLeft_ - 1);
    if (secondsLeft_ > 0) return;
    GameSounds::instance->Play_chime_shimmer();
    if (playButton && unlocksPlay) playButton->Reset();
    object().SetActive(false);
}

}  // namespace dunkora
