/*
 * Keeps a running server clock by adding frame time to the last answer from the back-end.
 */
#include "online/model/PlayFabManager.h"
#include "platform/Log.h"
#include "platform/scene/Time.h"
#include "platform/services/Backend.h"

namespace dunkora {

void PlayFabManager::GetTime() {
    if (!CheckLoggedIn("GetTime")) return;
    const auto onAnswer = [self = Ref(*this)](std::int64_t time) {
        if (!self) return;
        Log::Debug("GetTimeResultHandler result.Time = {}", time);
        self->timeFromServer_ = time;
        // Reset together with the new base, or the time before this answer would be counted twice.
        self->secondsSinceGettingTimeFromServer_ = 0;
    };
    Use<Backend>().GetTime(onAnswer,
                           [](const BackendError& error) { Log::Debug("Error calling GetTime: {}", error.what()); });
}

double PlayFabManager::GetCurrentTime() const {
    // An answer of 1000 followed by 12.5 seconds of play gives 1012.5.
    return static_cast<double>(timeFromServer_.value_or(0)) + secondsSinceGettingTimeFromServer_;
}

void PlayFabManager::FixedUpdate() {
    secondsSinceGettingTimeFromServer_ += Time::Delta();
}

void PlayFabManager::OnApplicationPause(bool paused) {
    // Asks again on return, as time spent in the background may be missing from the sum.
    if (!paused) GetTime();
}

}  // namespace dunkora
