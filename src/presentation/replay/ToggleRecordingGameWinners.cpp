/*
 * Flips the stored setting that disables game-winner replays. At the start the label names what a
 * press will do, and after a press it says what was done. A stored 1 means off, and any other
 * value counts as on.
 */
#include "presentation/replay/ToggleRecordingGameWinners.h"

#include "core/audio/GameSounds.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

bool ReplaysOff() {
    return PlayerPrefsHelper::GetInt(prefs::kDisableReplays) == 1;
}

}  // namespace

void ToggleRecordingGameWinners::Start() {
    text->SetTerm(Term{ReplaysOff() ? "ENABLE GAME WINNER REPLAYS" : "DISABLE REPLAYS: DO THIS IF GAME RUNS SLOW"});
}

void ToggleRecordingGameWinners::OnClick() {
    if (GameSounds::instance) GameSounds::instance->Play_select();
    const bool wasOff = ReplaysOff();
    text->SetTerm(Term{wasOff ? "GAME WINNER REPLAYS ENABLED!" : "GAME WINNER REPLAYS DISABLED"});
    PlayerPrefsHelper::SetInt(prefs::kDisableReplays, wasOff ? 0 : 1, kLocalOnly);
}

}  // namespace dunkora
