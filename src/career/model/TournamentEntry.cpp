/*
 * Works out what a tournament asks of the user: a least ability for starter and backup, and a wait
 * before it opens. GetReqAbility computes its answer from the number, the progress made and a
 * stored switch, while the wait also depends on a start time kept in PlayerPrefsHelper.
 * StartWaiting writes that time and GetSecondsWaited reads it back, so a wait outlives the object
 * that began it.
 */
#include <algorithm>
#include <array>

#include "career/model/Tournament.h"
#include "career/model/Tournaments.h"
#include "core/model/NotificationQueue.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/Saturating.h"
#include "platform/Math.h"

namespace dunkora {
namespace {

struct Requirement {
    int num;
    float starter;
    float backup;
};

constexpr float kNoRequirement = 1;
// Number 1 is missing here, and the switch in GetReqAbility applies to numbers above 1, so
// tournament 1 keeps its requirement: 53 + 1.6 rounds to 55 for the starter.
constexpr std::array kOpenToAll{0, 2, 3, 4, 5, 7, 9, 12, Tournaments::kLiveEventNum};
constexpr std::array<Requirement, 2> kHandTunedRequirements{{{6, 62, 45}, {13, 60, 50}}};

constexpr float kStarterBaseAbility = 53;
constexpr float kBackupBaseAbility = 36;
constexpr float kAbilityPerTournament = 1.6f;
constexpr float kEveryFifthRelief = 12;
constexpr float kEveryThirdRelief = 8;

struct WaitingTime {
    int num;
    int seconds;
};

constexpr char TOURNAMENT_WAIT_TIMESTAMP[] = "TOURNAMENT_WAIT_TIMESTAMP_";
constexpr int kEarliestWaitStart = 2;
constexpr std::array<WaitingTime, 5> kEarlyWaits{{{2, 547}, {5, 2647}, {7, 3247}, {9, 5227}, {12, 8827}}};
constexpr int kFirstRegularWait = 18;
constexpr int kRegularWaitEvery = 6;
constexpr int kRegularWaitSeconds = 5227;

/// The requirement climbs steadily, but dips now and then so that the map always offers an easier way on.
Requirement RequirementOf(int num) {
    const auto tuned = std::ranges::find(kHandTunedRequirements, num, &Requirement::num);
    if (tuned != kHandTunedRequirements.end()) return *tuned;

    const bool fifth = (num + 1) % 5 == 0 && num >= 7;
    const bool third = (num + 1) % 3 == 0 && num >= 5;
    const float backupRelief = fifth ? kEveryFifthRelief : 0;
    // Number 14 matches both dips and takes the fifth one: 53 + 22.4 - 12 = 63.4 for the starter,
    // 46.4 for the backup. Number 8 is a third: the starter drops by 8 to 57.8, while the backup
    // stays at 48.8.
    const float starterRelief = third && !fifth ? kEveryThirdRelief : backupRelief;
    const float climb = kAbilityPerTournament * static_cast<float>(num);
    return {num, kStarterBaseAbility + climb - starterRelief, kBackupBaseAbility + climb - backupRelief};
}

}  // namespace

float Tournament::GetReqAbility(int playerNum) const {
    const bool switchedOff = PlayerPrefsHelper::GetInt(prefs::kUpgradeReqOff) == 1 && num > 1;
    const bool openToAll = std::ranges::find(kOpenToAll, num) != kOpenToAll.end();
    if (switchedOff || openToAll || IsCompleted() || currentRound > kQuarterFinal) return kNoRequirement;

    const Requirement requirement = RequirementOf(num);
    return static_cast<float>(RoundHalfEven(playerNum == 0 ? requirement.starter : requirement.backup));
}

float Tournament::GetSecondsToWait() const {
    const auto early = std::ranges::find(kEarlyWaits, num, &WaitingTime::num);
    if (early != kEarlyWaits.end()) return static_cast<float>(early->seconds);
    // Numbers 18, 24 and 30 wait, 19 does not. Number 6 has no wait, being below 18 and not in the
    // table.
    return num >= kFirstRegularWait && num % kRegularWaitEvery == 0 ? kRegularWaitSeconds : 0;
}

int Tournament::GetSecondsWaited(int ts) const {
    const int started = PlayerPrefsHelper::GetInt(Key(TOURNAMENT_WAIT_TIMESTAMP));
    // A ts before the stored start gives a negative number, which StartWaiting treats like no wait
    // at all and starts over from ts.
    return started < kEarliestWaitStart ? 0 : SaturatingSubtract(ts, started);
}

void Tournament::StartWaiting(int ts) const {
    // A wait already running keeps its first start; writing it again would push the opening back.
    if (GetSecondsWaited(ts) > 0) return;
    const std::string key = Key(TOURNAMENT_WAIT_TIMESTAMP);
    if (PlayerPrefsHelper::GetInt(key) == ts) return;  // Started within this very second.

    PlayerPrefsHelper::SetInt(key, ts, kMirrored);
    if (NotificationQueue::instance) {
        const int opensAt = SaturatingAdd(ts, static_cast<int>(GetSecondsToWait()));
        NotificationQueue::instance->Add(opensAt, Notification::TAB_TOUR, 0);
    }
}

}  // namespace dunkora
