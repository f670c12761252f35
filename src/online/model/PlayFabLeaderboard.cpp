/*
 * Asks the back-end for league rankings and hands the answers to a LeaderboardView, while keeping
 * track of which season is running. A top list that does not show the user leads to a second
 * request for their own entry. That own-entry answer also drives the season logic: a version that
 * differs from the stored one marks a new season, which in turn triggers a request for the user's
 * result in the previous one. Season data is shared through CurrentSeason, and the pending steps
 * are kept in the preferences. Answers arrive through callbacks, so a view is tested again before
 * it is used.
 */
#include "online/model/PlayFabLeaderboard.h"

#include <algorithm>

#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "online/model/AccountKeys.h"
#include "online/model/PlayFabManager.h"
#include "platform/Log.h"
#include "platform/services/Backend.h"
#include "platform/storage/Preferences.h"

namespace dunkora {
namespace {

// Set to 1 when a new version is noticed and back to 0 once the ended season's answer has arrived,
// so the step survives a failed request.
constexpr char kNeedToStartNewSeason[] = "NEED_TO_START_NEW_SEASON";
constexpr char kFixNextReset[] = "FIX_NEXTRESET";

constexpr int kEntriesPerSeason = 2;
/// The back-end is given this long to carry out a reset before it is asked about it.
constexpr std::int64_t kResetGraceSeconds = 10;
constexpr std::int64_t kDaySeconds = 24 * 60 * 60;
constexpr std::int64_t kWeekSeconds = 7 * kDaySeconds;
/// Shown for a user who was missing from the top list, yet is said to rank within it.
constexpr int kJustOffTheListPosition = 105;

// Gives 0 while there is no manager, which makes any reset time look as if it were still ahead.
double ServerTime() {
    return PlayFabManager::instance ? PlayFabManager::instance->GetCurrentTime() : 0;
}

// No version in the query means the running season. The previous one is counted back from
// CurrentSeason, so 8 leads to a request for 7; the current version has to be noted before that.
LeaderboardQuery LeagueQuery(int maxCount, bool prevVersion) {
    LeaderboardQuery query{PlayFabLeaderboard::LeagueStatistic(), maxCount};
    if (prevVersion) query.version = PlayFabLeaderboard::CurrentSeason().leaderBoardVersion - 1;
    return query;
}

void ShowTopList(const Leaderboard& answer, LeaderboardView& view, bool prevVersion) {
    // Only rows that got a cell are searched. With 100 rows and 50 cells, a user in row 70 is not
    // on display and needs the separate own row.
    const auto shown = std::span(answer.rows).first(view.ShowRows(answer.rows));
    const auto userId = Use<Preferences>().GetString(prefs::kPlayFabResultId);
    if (const auto own = std::ranges::find(shown, userId, &LeaderboardRow::accountId); own != shown.end()) {
        view.ShowCurrentUser(*own);
    } else {
        // Passes the same season on, so the own row belongs to the list above it.
        PlayFabLeaderboard::GetCurrentUserLeaderBoardRank(prevVersion, view);
    }
}

void GetLeaderboard(int maxCount, bool prevVersion, Ref<LeaderboardView> view) {
    if (!Use<Backend>().IsLoggedIn()) {
        Log::Debug("ERROR calling GetLeaderboard(): PlayFabClientAPI.IsClientLoggedIn() = false");
        if (view) view->ShowUnavailable();
        return;
    }
    const auto query = LeagueQuery(maxCount, prevVersion);
    const auto onAnswer = [view, prevVersion](const Leaderboard& answer) {
        if (view) ShowTopList(answer, *view, prevVersion);
    };
    // Holds a copy of the query, because the callback can run after this function has returned.
    const auto onError = [view, query](const BackendError& error) {
        Log::Debug("Error getting global leaderboard (Version = {} + MaxResultsCount = {}): {}",
                   query.version ? std::to_string(*query.version) : "current", query.maxCount, error.what());
        if (view) view->ShowUnavailable();
    };
    Use<Backend>().GetLeaderboard(query, 0, onAnswer, onError);
}

void NoteSeason(int version) {
    // Set even when the version is not new, as the season object starts at 0 in each launch while
    // the stored version remains.
    PlayFabLeaderboard::CurrentSeason().leaderBoardVersion = version;
    auto& store = Use<Preferences>();
    if (version == store.GetInt(prefs::kLbVersion)) return;

    Log::Debug("WE HAVE A NEW LEADERBOARD VERSION! AT THIS POINT USERS EVENT_SCORE HAS PROBABLY BEEN RESET TO 0");
    // Withdraws results of an older season that are still waiting to be shown; NoteEndedSeason
    // sets this again if the user has a score in the one just ended.
    store.SetInt(prefs::kShowUserSeasonResults, 0);
    store.SetInt(kNeedToStartNewSeason, 1);
    store.SetInt(prefs::kEntriesRemaining, kEntriesPerSeason);
    PlayerPrefsHelper::SetInt(prefs::kLbVersion, version, kMirrored);
}

void NoteEndedSeason(const Leaderboard& answer) {
    auto& store = Use<Preferences>();
    // Views of past seasons bring their answers here too. Without this test, opening one would
    // announce the same results again.
    if (store.GetInt(kNeedToStartNewSeason) != 1) return;
    // Cleared before the rows are looked at, so that a user without a score is not asked about
    // again at each check.
    store.SetInt(kNeedToStartNewSeason, 0);
    if (answer.rows.empty() || answer.rows.front().value < 1) return Log::Debug("User didn't play in the season");

    store.SetInt(prefs::kSeasonCompletedPos, answer.rows.front().position);
    store.SetInt(prefs::kSeasonCompletedScore, answer.rows.front().value);
    store.SetInt(prefs::kShowUserSeasonResults, 1);
}

void NoteNextReset(std::optional<std::int64_t> nextReset) {
    if (!nextReset) return Log::Debug("NextReset has no value! : {}", PlayFabLeaderboard::LeagueStatistic());
    // Title data switches this on for a back-end that announces its weekly reset a day early.
    if (Use<Preferences>().GetInt(kFixNextReset) == 1) {
        *nextReset += kDaySeconds;
        // A weekly reset can't be more than seven days off. If the announced time is 2 days ahead,
        // the extra day makes it 3 and it stays; at 6.5 days it becomes 7.5, so a week is taken
        // off and half a day remains.
        if (static_cast<double>(*nextReset) - ServerTime() > kWeekSeconds) *nextReset -= kWeekSeconds;
        Log::Debug("NextReset Fixed: {} : {}", *nextReset, PlayFabLeaderboard::LeagueStatistic());
    }
    PlayFabLeaderboard::CurrentSeason().leaderboardNextReset = nextReset;
}

void ShowOwnRow(LeaderboardRow row, LeaderboardView& view) {
    if (row.value < 1) return view.HideCurrentUserCell();
    // This row is asked for when the user was not found in the list on show, so a position inside
    // the top 100 would contradict it. Position 40 is shown as 105, while 250 stays as it is.
    if (row.position < PlayFabLeaderboard::kTopListSize) row.position = kJustOffTheListPosition;
    view.ShowCurrentUser(row);
}

void HandleOwnEntry(const Leaderboard& answer, bool prevVersion, const Ref<LeaderboardView>& view) {
    if (prevVersion) {
        NoteEndedSeason(answer);
    } else {
        // Must come before the request below, whose query takes the previous version from the
        // number noted here.
        NoteSeason(answer.version);
        // Asked again until it is answered, so that one lost request does not cost the user a prize.
        if (Use<Preferences>().GetInt(kNeedToStartNewSeason) == 1) {
            // Called without a view: this answer is only for the records and must not replace the
            // current season's row.
            PlayFabLeaderboard::GetCurrentUserLeaderBoardRank(true);
        }
    }
    NoteNextReset(answer.nextReset);

    // The season and the reset time are noted before this, as they matter even for a user who has
    // no entry.
    if (answer.rows.empty()) return;
    if (view) ShowOwnRow(answer.rows.front(), *view);
    // Limited to the running season, so that looking at an old ranking does not overwrite the
    // current score.
    if (!prevVersion) PlayFabLeaderboard::CurrentSeason().currentEntry = answer.rows.front().value;
}

}  // namespace

PlayFabLeaderboard::Season& PlayFabLeaderboard::CurrentSeason() {
    return PerLaunch<Season>();
}

// The league number is read on every call, so a change of league applies from the next request.
// League 4 gives "EVENT_SCORE_4".
std::string PlayFabLeaderboard::LeagueStatistic() {
    return fmt::format("EVENT_SCORE_{}", Use<Preferences>().GetInt(prefs::kLeagueNum));
}

void PlayFabLeaderboard::GetEventLeaderboard(Ref<LeaderboardView> view, bool prevVersion) {
    // Clears the own row before the request, so that one from an earlier season does not stand
    // beside the new list while it loads.
    if (view) view->HideCurrentUserCell();
    GetLeaderboard(kTopListSize, prevVersion, std::move(view));
}

void PlayFabLeaderboard::GetPrevEventTopThree(Ref<LeaderboardView> view) {
    GetLeaderboard(kPodiumSize, true, std::move(view));
}

// The view may be empty, and it is not told when the user is logged out or the request fails; the
// own row then just stays as it was. A pending season step also stays pending until a later call.
void PlayFabLeaderboard::GetCurrentUserLeaderBoardRank(bool prevVersion, Ref<LeaderboardView> view) {
    if (!Use<Backend>().IsLoggedIn()) return;
    const auto query = LeagueQuery(1, prevVersion);
    const auto onAnswer = [prevVersion, view](const Leaderboard& answer) { HandleOwnEntry(answer, prevVersion, view); };
    const auto onError = [query](const BackendError& error) {
        Log::Debug("Got error getting current user leaderboard rank for {}: {}", query.statistic, error.what());
    };
    Use<Backend>().GetLeaderboardAroundPlayer(query, Use<Preferences>().GetString(prefs::kPlayFabResultId), onAnswer,
                                              onError);
}

bool PlayFabLeaderboard::DidWeReachNextResetTimeSinceLogin() {
    // The grace period is added to the reset time: a reset at 1000 counts as reached only after
    // 1010.
    return ServerTime() > static_cast<double>(CurrentSeason().leaderboardNextReset.value_or(0) + kResetGraceSeconds);
}

}  // namespace dunkora
