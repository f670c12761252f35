/*
 * Reads the career counters and turns them into label texts. OnEnable adds up the games once and
 * passes the count to both halves, so that the averages and the win rate rest on the same number.
 * The helpers guard their divisions, which lets a new player's page show zeros.
 */
#include "core/menu/StatsScreen.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "career/model/Tournaments.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/Saturating.h"
#include "core/model/Stats.h"
#include "core/model/TarnwickUtils.h"
#include "platform/Math.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

// The float division keeps the fraction that integers would drop: 1 of 3 gives 33.
int Percent(int part, int whole) {
    return whole > 0 ? RoundHalfEven(static_cast<float>(part) / static_cast<float>(whole) * 100) : 0;
}

/// As in a league table: ".330", or "1.000" for a perfect record.
std::string WinRateText(int wins, int games) {
    if (games <= 0) return "0.000";
    // A percentage fills two decimals and the third is a fixed 0: 33 becomes ".330" and 5 becomes
    // ".050". The floor at 0 keeps a minus sign out of the digits, and 100 would not fit in two,
    // hence its own text.
    const int percent = std::max(Percent(wins, games), 0);
    return percent >= 100 ? "1.000" : fmt::format(".{:02}0", percent);
}

std::string StreakText(int streak) {
    return FormatThousands(streak) + (streak == 1 ? " WIN" : " WINS");
}

void ShowPerGame(Text& average, Text& total, int sum, int games) {
    // Goes back to whole tenths so that the digits can be split: 37 points in 3 games average
    // 12.3, which gives 123, then "12" and "3". Rounding matters, as 12.3 is not exact in a float
    // and truncating could lose a tenth.
    const int tenths = std::max(RoundHalfEven(StatsScreen::GetAverage(sum, games) * 10), 0);
    average.SetText(fmt::format("{}.{}", FormatThousands(tenths / 10), tenths % 10));
    total.SetText(std::to_string(sum));
}

void ShowShooting(Text& rate, Text& total, int makes, int shots, int games) {
    // Without games the rate is 0% whatever the shots; with games but no shots, Percent returns 0.
    rate.SetText(fmt::format("{}%", games > 0 ? Percent(makes, shots) : 0));
    total.SetText(fmt::format("{}/{}", makes, shots));
}

}  // namespace

float StatsScreen::GetAverage(int total, int games) {
    if (games <= 0) return 0;
    // Scales by ten, rounds and scales back: 37 over 3 becomes 123.3, 123 and then 12.3.
    return static_cast<float>(RoundHalfEven(static_cast<float>(total) / static_cast<float>(games) * 10)) / 10;
}

void StatsScreen::Start() {
    FlurryAnalytics::LogScreenEvent("SCREEN_STATS");
}

void StatsScreen::OnEnable() {
    // Saturates, so two huge counters cannot overflow into a negative number of games.
    const int games = SaturatingAdd(Stats::GetNumWins(), Stats::GetNumLosses());
    ShowRecord(games);
    ShowBoxScore(games);
    playFabId->SetText("#" + PlayerPrefsHelper::GetString(prefs::kPlayFabResultId));
}

void StatsScreen::ShowRecord(int games) {
    gamesNum->SetText(std::to_string(games));
    winRate->SetText(WinRateText(Stats::GetNumWins(), games));
    wins->SetText(std::to_string(Stats::GetNumWins()));
    losses->SetText(std::to_string(Stats::GetNumLosses()));
    curStreak->SetText(StreakText(Stats::GetWinStreak()));
    bestStreak->SetText(StreakText(Stats::GetBestWinStreak()));
    numTrophies->SetText(FormatThousands(Tournaments::InScene().numTrophies));
    numChampionships->SetText(FormatThousands(Tournaments::InScene().numChampionships));
}

void StatsScreen::ShowBoxScore(int games) {
    ShowPerGame(*avgPts, *totPts, Stats::GetNumPoints(), games);
    ShowPerGame(*avgReb, *totReb, Stats::GetNumRebounds(), games);
    ShowPerGame(*avgBlk, *totBlk, Stats::GetNumBlocks(), games);
    ShowPerGame(*avgSte, *totSte, Stats::GetNumSteals(), games);
    ShowShooting(*avgSho, *totSho, Stats::GetNumMakes(), Stats::GetNumShots(), games);
    ShowShooting(*avg3PtSho, *tot3PtSho, Stats::GetNum3PtMakes(), Stats::GetNum3PtShots(), games);

    // Time has a divisor of its own instead of the games played. The cast below then drops the
    // fraction, so 95.7 seconds show as 95.
    const float secondsPerGame = GetAverage(Stats::GetNumSeconds(), Stats::GetNumGameSecondsRecorded());
    avgSec->SetText(TarnwickUtils::GetTimeFromSeconds(static_cast<int>(secondsPerGame)));
    totSec->SetText(TarnwickUtils::GetTotalTimeFromSeconds(Stats::GetNumSeconds()));
}

}  // namespace dunkora
