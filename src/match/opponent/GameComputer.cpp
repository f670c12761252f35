/*
 * Turns the state of a match into one shared Difficulty record, rebuilt in layers before each
 * play. SetComputerAttributes fixes the tournament and the likely winner on its first call, then
 * derives levels from the score, rolls for dehydration and hard modes, and sets how long the
 * computer tolerates being stuck. Later layers overwrite earlier ones, so their order matters:
 * hard modes raise the levels just computed, and a live event finally replaces the whole record.
 * Some values, such as permission to win, carry over from play to play.
 */
#include "match/opponent/GameComputer.h"

#include <algorithm>
#include <array>
#include <span>

#include "career/model/Tournaments.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"

namespace dunkora {
namespace {

constexpr int kTopLevel = 100;
/// Tournaments that the user cannot lose until they have been won once.
constexpr std::array kGivenTournaments{0, 1, 4, 13};
/// From these tournaments on the computer can always win, rarely falls for a fake, and always plays to win.
constexpr int kAlwaysCanWinFrom = 5;
constexpr int kWaryOfFakesFrom = 25;
constexpr int kAlwaysShouldWinFrom = 40;

/// From a tournament on, a hard mode is likely in one half of one round.
struct HardSpell {
    // A lower bound, not an exact match: a row stays in force for all later tournaments. Half and
    // round must match unless they are kAny.
    int fromTournament;
    int half;
    int round;
};
constexpr int kAny = 0;
// Tournament 60 in the second half of round 1 matches the row starting at 25, while the first half
// of round 1 has no match until 75.
constexpr std::array<HardSpell, 6> kHardOffense{
    {{100, kAny, kAny}, {75, 1, kAny}, {50, 2, 2}, {25, 2, 1}, {8, 1, 3}, {2, 1, 2}}};
constexpr std::array<HardSpell, 7> kHardDefense{
    {{120, kAny, kAny}, {90, kAny, 2}, {90, 2, kAny}, {60, 2, 1}, {30, 1, 3}, {15, 1, 2}, {6, 1, 1}}};
constexpr int kHardOffenseChance = 95;
constexpr int kHardDefenseChance = 90;

// Tells only whether a hard mode is possible; RollHardModes still rolls against its chance.
bool IsInSpell(std::span<const HardSpell> spells, const Tournament& tournament, int half) {
    return std::ranges::any_of(spells, [&](const HardSpell& spell) {
        return tournament.num >= spell.fromTournament && (spell.half == kAny || spell.half == half) &&
               (spell.round == kAny || spell.round == tournament.currentRound);
    });
}

/// The quarter-finalist is sluggish, the semi-finalist twitchy.
float ReactionBonus(int round) {
    return round == 1 ? -0.15f : round == 2 ? 0.14f : -0.05f;
}

/// A live event gets harder as the user's score passes each mark.
struct LiveEventTier {
    int fromScore;
    Difficulty difficulty;
};
// clang-format off
constexpr std::array<LiveEventTier, 4> kLiveEventTiers{{
    //    levels    can    should no way hard modes    fake reaction stuck
    { 0, {  0,   0, false, false, true,  false, false, 100, -0.25f,  6}},
    {15, { 30,  30, true,  false, false, false, false,  50, -0.15f,  2}},
    {30, { 90,  90, true,  true,  false, true,  false,  10,  0.15f,  1}},
    {60, {100, 100, true,  true,  false, true,  true,    5,  0.08f,  0.1f}},
}};
// clang-format on

}  // namespace

void GameComputer::Start() {
    hydrationWarning->object().SetActive(false);
    // Hiding is separate from being active: RollDehydration switches only the latter, so with
    // sprint bars turned off the icon stays hidden even for a dehydrated computer.
    if (PlayerPrefsHelper::GetInt(prefs::kSprintBarsOff) == 1) hydrationWarning->SetVisible(false);
}

int GameComputer::GetComputerNum() const {
    // Before a tournament is known the answer is 0.
    return tournament_ ? GetComputerNum(*tournament_) : 0;
}

int GameComputer::GetComputerNum(const Tournament& tournament) {
    if (tournament.IsLiveEvent()) return PlayerPrefsHelper::GetInt(prefs::kLbVersion);
    // Three consecutive numbers for each tournament: rounds 1 to 3 of tournament 4 give 13, 14 and
    // 15, and tournament 5 goes on from 16.
    return tournament.num * 3 + tournament.currentRound;
}

float GameComputer::GetEnergyRegenerationSpeed() const {
    if (inScrimmage_) return 1.01f;
    return difficulty_.shouldWin ? 1.5f : 1.15f;
}

void GameComputer::SetComputerAttributes(int p1Score, int cpuScore, int playToScore, bool inScrimmage,
                                         int currentHalf) {
    // Once a match only, or the random form would change who may win between plays.
    if (!hasSetAttributes_) DecideMatch(inScrimmage);
    // Playing to 11, the computer stops shooting in the scrimmage once the user has 8.
    neverShoot_ = inScrimmage && p1Score + 3 >= playToScore;
    // Compared before the new half is stored, and ahead of RollDehydration, so a new half starts
    // fresh and can still bring thirst on its first play.
    if (currentHalf != currentHalf_) isDehydrated_ = false;
    currentHalf_ = currentHalf;

    // SetLevels must run before RollHardModes, which raises the levels to the top; the other way
    // round they would be lowered again.
    SetLevels(p1Score, cpuScore, playToScore);
    RollDehydration(cpuScore);
    RollHardModes();
    difficulty_.maxSecondsStuckDribblingIntoDefender = StuckLimit();
    // Last, because it overwrites the whole record, including the hard modes and the stuck limit
    // set just above.
    if (tournament_->type == tournamentTypeEnum::LiveEvent) SetForLiveEvent(p1Score);
}

void GameComputer::DecideMatch(bool inScrimmage) {
    hasSetAttributes_ = true;
    inScrimmage_ = inScrimmage;
    tournament_ = Tournaments::InScene().GetCurrentTournament();
    difficulty_.xMovementChangeUpdateTimerResetValue = ReactionBonus(tournament_->currentRound);
    DecideWhoWins();

    // A defending champion gets no favours.
    const int titles = Tournaments::GetNumCompletions(tournament_->num);
    // Runs after DecideWhoWins in order to override it: one title lifts the protection and lets
    // the computer win, two or more also make it play to win and fall for fewer fakes.
    if (titles < 1) return;
    difficulty_.canWin = true;
    difficulty_.noWayPhysicallyPossibleToWin = false;
    difficulty_.shouldWin |= titles >= 2;
    difficulty_.chanceOfGoingForPumpFake = titles >= 2 ? 10 : 30;
}

void GameComputer::DecideWhoWins() {
    const int num = tournament_->num;
    if (inScrimmage_ || std::ranges::count(kGivenTournaments, num) > 0) {
        // Returns with canWin and shouldWin untouched, so both keep their false defaults unless a
        // title or a hard mode changes them.
        difficulty_.noWayPhysicallyPossibleToWin = true;
        difficulty_.chanceOfGoingForPumpFake = 100;
        return;
    }
    // One roll serves both questions, so a computer that should win also can. Roughly a fifth of
    // early opponents may not win at all, and another fifth play to win.
    const int form = Random::Int(0, 100);
    difficulty_.shouldWin = form >= 80 || num >= kAlwaysShouldWinFrom;
    difficulty_.canWin = form >= 20 || num >= kAlwaysCanWinFrom;
    difficulty_.chanceOfGoingForPumpFake = Random::Chance(50) && num < kWaryOfFakesFrom ? 60 : 30;
}

/// Keeps matches close: the computer bears down on a user who leads, and eases off one who trails.
void GameComputer::SetLevels(int p1Score, int cpuScore, int playToScore) {
    const bool live = tournament_->type == tournamentTypeEnum::LiveEvent;
    // Tournament 12 in round 2 starts both levels at 24, before the score is considered.
    int offense = live ? 1 : tournament_->num * tournament_->currentRound;
    int defense = offense;

    const int lead = p1Score - cpuScore;
    // A lead of 1 or 2 changes nothing. From a base of 10, a lead of 4 gives offence 90 and
    // defence 14, so it answers mainly by scoring; the extra 20 comes when the user is within 2
    // points of the target.
    if (lead >= 3) {
        offense += 20 * lead + (p1Score + 2 >= playToScore ? 20 : 0);
        defense += lead;
    } else if (lead < 0) {
        // Trailing weakens defence twice as fast: from a base of 50, a user 2 behind faces offence
        // 30 and defence 10.
        offense += 10 * lead;
        defense += 20 * lead;
    }
    // Playing to 21, this starts when the user reaches 12, and lifts both levels by 80 before they
    // are capped.
    const int urgency = difficulty_.shouldWin && p1Score + 9 >= playToScore ? 80 : 0;
    difficulty_.offenseLevel = std::clamp(offense + urgency, 1, kTopLevel);
    difficulty_.defenseLevel = std::clamp(defense + urgency, 1, kTopLevel);
}

/// Scoring makes the computer thirsty, and it stays so for the half.
void GameComputer::RollDehydration(int cpuScore) {
    if (difficulty_.shouldWin) {
        isDehydrated_ |= cpuScore >= 10 && Random::Chance(25);
    } else {
        // Two separate rolls: in the first half, with 8 points or more, both apply, making 75
        // percent for the play. Since results are only added, a later failed roll never cures it.
        isDehydrated_ |= cpuScore >= 8 && Random::Chance(50);
        isDehydrated_ |= cpuScore >= 4 && currentHalf_ == 1 && Random::Chance(50);
    }
    hydrationWarning->object().SetActive(isDehydrated_);
}

void GameComputer::RollHardModes() {
    Difficulty& d = difficulty_;
    // Rolled anew for each play, so even inside a spell an occasional play goes without the hard
    // mode.
    d.defeatVozOffense = IsInSpell(kHardOffense, *tournament_, currentHalf_) && Random::Chance(kHardOffenseChance);
    d.defeatVozDefense = IsInSpell(kHardDefense, *tournament_, currentHalf_) && Random::Chance(kHardDefenseChance);
    // Permission to win is only ever added here, so it outlasts the play that granted it.
    d.canWin |= d.defeatVozOffense || d.defeatVozDefense;
    if (d.defeatVozOffense) d.offenseLevel = kTopLevel;
    if (d.defeatVozDefense) {
        d.defenseLevel = kTopLevel;
        d.chanceOfGoingForPumpFake = 6;
    }
}

float GameComputer::StuckLimit() const {
    // Until the first tournament has been completed it keeps pushing into the defender for 6
    // seconds, whatever the round or half.
    if (!Tournaments::TournamentIsCompleted(0)) return 6;
    const int round = tournament_->currentRound;
    if (currentHalf_ != 1) return round == 2 ? 0.1f : 3;
    return round == 1 ? 0.5f : round == 2 ? 3 : 1;
}

void GameComputer::SetForLiveEvent(int p1Score) {
    // Relies on the tiers being in rising order, since the last match stays: a score of 35 passes
    // 0, 15 and 30 and keeps the tier for 30.
    for (const LiveEventTier& tier : kLiveEventTiers)
        if (p1Score >= tier.fromScore) difficulty_ = tier.difficulty;
}

}  // namespace dunkora
