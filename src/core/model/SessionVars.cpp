/*
 * Runs the session clock: a once-a-second timer moves it forward, and readings of the device's
 * time set it anew at start and on return from a pause. The last known time is stored, so a launch
 * has a clock to begin with even if the device's time is refused.
 */
#include "core/model/SessionVars.h"

#include "core/model/PlayerPrefsHelper.h"
#include "core/model/Saturating.h"
#include "core/model/Singleton.h"
#include "platform/Log.h"
#include "platform/scene/Time.h"
#include "platform/services/Device.h"

namespace dunkora {
namespace {

constexpr char kFirstLaunchKey[] = "FIRST_APP_LAUNCH_TIMESTAMP";
constexpr char kLastRecordedKey[] = "LAST_RECORDED_TIMESTAMP";

constexpr int kLatestUnsetDeviceTime = 1'430'418'837;  // April 2015
constexpr int kCatchUpDriftSeconds = 3;
constexpr int kRereadDriftSeconds = 181;
constexpr int kStoreEverySeconds = 20;

}  // namespace

void SessionVars::Awake() {
    BecomeSingleton(*this);
}

void SessionVars::Start() {
    // Comes before the device is read, because SetTimeStampData leaves the counters untouched when
    // it rejects the reading.
    currentTimestamp = PlayerPrefsHelper::GetInt(kLastRecordedKey);
    secondsSinceFirstAppLaunch = SaturatingSubtract(currentTimestamp, PlayerPrefsHelper::GetInt(kFirstLaunchKey));
    InvokeRepeating(1, 1, [this] { CountSeconds(); });
    SetTimeStampData();
}

void SessionVars::OnApplicationPause(bool paused) {
    if (!paused) SetTimeStampData();
}

// Returns a reference, so callers can assign the selection through it.
int& SessionVars::SelectedNum(bool backups, bool females) {
    if (backups) return females ? selectedBackupFemaleNum : selectedBackupNum;
    return females ? selectedStarterFemaleNum : selectedStarterNum;
}

void SessionVars::CountSeconds() {
    AdvanceClock(1);
    const int drift = static_cast<int>(Time::RealSinceLaunch() - sessionSeconds);
    if (drift >= kRereadDriftSeconds) {
        SetTimeStampData();
    } else if (drift >= kCatchUpDriftSeconds) {
        // The tick above is already counted. If sessionSeconds was 10 and 15 seconds have run
        // since launch, it is now 11, the drift is 4, and this brings it to 15.
        AdvanceClock(drift);
    }
    // Zero is left out because it too divides by 20, and the device reading that sets it has just
    // stored the time.
    if (sessionSeconds > 0 && sessionSeconds % kStoreEverySeconds == 0) {
        PlayerPrefsHelper::SetInt(kLastRecordedKey, currentTimestamp, kLocalOnly);
    }
}

void SessionVars::SetTimeStampData() {
    const int now = GetTimeFromDevice();
    if (now <= kLatestUnsetDeviceTime) {
        Log::Debug("PARSED INT IS INVALID: {}", now);
        return;
    }
    // Written once and kept from then on. It must come before the subtraction below, which on a
    // first launch would otherwise give the whole timestamp and not 0.
    if (PlayerPrefsHelper::GetInt(kFirstLaunchKey) == 0) PlayerPrefsHelper::SetInt(kFirstLaunchKey, now, kLocalOnly);
    PlayerPrefsHelper::SetInt(kLastRecordedKey, now, kLocalOnly);
    currentTimestamp = now;
    sessionSeconds = 0;
    secondsSinceFirstAppLaunch = SaturatingSubtract(now, PlayerPrefsHelper::GetInt(kFirstLaunchKey));
}

int SessionVars::GetTimeFromDevice() {
    // A time beyond the range of int stops at its largest value.
    return Saturate(Use<Device>().UtcSeconds());
}

void SessionVars::AdvanceClock(int seconds) {
    // The three counters move together, so the differences between them hold until one reaches the
    // end of its range.
    for (int* counter : {&sessionSeconds, &secondsSinceFirstAppLaunch, &currentTimestamp}) {
        *counter = SaturatingAdd(*counter, seconds);
    }
}

}  // namespace dunkora
