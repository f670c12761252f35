/*
 * Works out the seconds to the cut-off and shows them as days and a clock, once when enabled and
 * then about once a second. With no reset time or no server time the texts are emptied. Past the
 * cut-off the count is held at zero and the play button is told to disable itself.
 */
#include "online/league/TimeUntilLeaderboardReset.h"

#include <chrono>

#include <fmt/chrono.h>

#include "online/model/PlayFabLeaderboard.h"
#include "online/model/PlayFabManager.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

constexpr float kUpdateSeconds = 1;
constexpr std::int64_t kCutOffSeconds = 300;

std::optional<double> SecondsUntilCutOff() {
    const auto nextReset = PlayFabLeaderboard::CurrentSeason().leaderboardNextReset;
    if (!nextReset || !PlayFabManager::instance->KnowsServerTime()) return std::nullopt;
    return static_cast<double>(*nextReset - kCutOffSeconds) - PlayFabManager::instance->GetCurrentTime();
}

}  // namespace

void TimeUntilLeaderboardReset::OnEnable() {
    UpdateDisplay();
}

void TimeUntilLeaderboardReset::FixedUpdate() {
    updateTimer_ += Time::Delta();
    if (updateTimer_ < kUpdateSeconds) return;
    // Keeps the remainder, so late ticks don't add up to a drift.
    updateTimer_ -= kUpdateSeconds;
    UpdateDisplay();
}

void TimeUntilLeaderboardReset::OnApplicationPause(bool paused) {
    // The digits are out of date after a pause, so they stay blank until the next tick.
    if (!paused) ClearTime();
}

void TimeUntilLeaderboardReset::UpdateDisplay() {
    const auto secondsLeft = SecondsUntilCutOff();
    if (!secondsLeft) {
        label->SetText("");
        return ClearTime();
    }

    const bool isOver = *secondsLeft < 0;
    if (objectToShowWhenLeaderboardIsOver) objectToShowWhenLeaderboardIsOver->SetActive(isOver);
    if (isOver && playButton) playButton->SendMessage("DisableButton");

    // Fractions are cut off: 90,061.7 seconds become 90,061, shown as 1d and 01:01:01. Taking out
    // the whole days keeps the hours below 24.
    const std::chrono::seconds left(isOver ? 0 : static_cast<std::int64_t>(*secondsLeft));
    const auto wholeDays = std::chrono::floor<std::chrono::days>(left);
    const bool isLastDay = wholeDays.count() == 0;
    label->SetTerm(Term{isLastDay ? "LAST DAY" : "ENDS IN"});
    days->SetText(isLastDay ? "" : fmt::format("{}d", wholeDays.count()));
    hrMinSec->SetText(fmt::format("{:%H:%M:%S}", left - wholeDays));
}

void TimeUntilLeaderboardReset::ClearTime() {
    days->SetText("");
    hrMinSec->SetText("");
}

}  // namespace dunkora
