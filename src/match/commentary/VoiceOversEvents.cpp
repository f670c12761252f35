/*
 * Chooses what the commentator says for each event of the match. Most methods draw from a short
 * list and pass the result to Say, which drops it if he is busy. Silent outcomes and cooldowns
 * keep him from remarking on everything, and the opponent's shots are called less often than the
 * user's. Shot calls also record whether a "for the win" line was drawn, and PlayEndOfGame picks
 * its words by that. The routines wait first, either to let a line finish or to react a moment
 * after the shot.
 */
#include "match/commentary/VoiceOvers.h"
#include "match/player/Shooter.h"

namespace dunkora {
namespace {

// Waits, in seconds.
constexpr float kBreath = 0.25f;
constexpr float kShotReaction = 0.15f;
constexpr float kMadeThreePatience = 0.65f;
constexpr float kMadeTwoPatience = 0.5f;

// Cooldowns, in seconds.
constexpr float kRemarkCooldown = 10;
constexpr float kCloseScoreCooldown = 20;
constexpr float kTiredCooldown = 30;
constexpr float kLongTwoCooldown = 45;

// A jump shot for two is called by how far out it is taken.
constexpr float kWorthCallingFrom = Shooter::LAYUP_DISTANCE + 2;
constexpr float kMidRangeFrom = Shooter::THREEPOINT_DISTANCE - 4;
constexpr float kLongTwoFrom = Shooter::THREEPOINT_DISTANCE - 1.5f;

constexpr int kFinalRound = 3;

}  // namespace

void VoiceOvers::PlayCurrentRound(int round) {
    constexpr Line kOpenings[kFinalRound] = {"TheQuarterFinalsHaveBegun01", "TheSemiFinalsHaveStarted01",
                                             "TheChampionshipIsUnderway02"};
    // Rounds count from 1, so round 1 reads entry 0. A round outside 1 to 3 is passed over in
    // silence.
    if (round >= 1 && round <= kFinalRound) Say(kOpenings[round - 1]);
}

void VoiceOvers::PlayEndOfHalf() {
    Say(Draw({"ThatsTheEndOfTheFirstHalf03", "ThatsTheHalf01"}));
}

void VoiceOvers::PlayStartOfSecHalf(int round) {
    // Frees him at once, so that this line is not dropped because of one still being spoken.
    timer_ = 0;
    if (round == kFinalRound)
        Say("FirstPlaceIsOnTheLine01");
    else
        Say(Draw({"TheSecHalfIsUnderway01", "TheSecHalfIsUnderway02", "TheSecHalfIsUnderway03"}));
}

Routine VoiceOvers::PlayTied() {
    // With 1.2 seconds left on the timer he waits 1.45, which leaves a short breath between the
    // lines.
    if (IsBusy()) co_await Seconds(timer_ + kBreath);
    // Checked after the wait, because another call may have made the remark in the meantime.
    if (cooldowns_.wereAllTiedUp > 0) co_return;
    Say(Draw({"WereAllTiedUp01", "WereAllTiedUp02"}));
    // Unlike in SayNowAndThen, the cooldown starts here whether or not the line was spoken.
    cooldowns_.wereAllTiedUp = kCloseScoreCooldown;
}

Routine VoiceOvers::PlayOnePosGame() {
    if (IsBusy()) co_await Seconds(timer_ + kBreath);
    if (cooldowns_.itsAOnePosGame > 0) co_return;
    Say("ItsAOnePosGame01");
    cooldowns_.itsAOnePosGame = kCloseScoreCooldown;
}

Routine VoiceOvers::PlayGamePoint() {
    if (IsBusy()) co_await Seconds(timer_ + kBreath);
    // Listing a line twice doubles its chance: the next-bucket line comes up two times in three.
    Say(Draw({"ItsGamePoint01", "NextBucketWins01", "NextBucketWins01"}));
}

void VoiceOvers::PlayEndOfGame(bool userWon) {
    // After a win, one outcome is silence: one in five if the shot was already called as the
    // winner, otherwise one in four.
    if (!userWon)
        Say("ThatsTheEndOfTheGame03");
    else if (justSaidForTheWin_)
        Say(Draw({"ItsGood01", "ItsGood02", "ItdPvasNinOpnHls94", "DownItGoes01", kSilence}));
    else
        Say(Draw({"ThatGoesInForTheWin01", "ItsGoodForTheWin01", "ItdPvasNinOpnHls94", kSilence}));
    // Set even when nothing was said. Update counts the farewell time from here.
    gameIsOver_ = true;
}

void VoiceOvers::PlayBothTeamsTired() {
    SayNowAndThen({"BothTeamsLookExhausted01", "BothTeamsLookExhausted03"}, cooldowns_.bothTeamsLookExhausted,
                  kTiredCooldown);
}

void VoiceOvers::PlayBlocked(bool /*isUser*/) {
    Say(Draw({"Blocked01", "Blocked02", "Rejected01", "Rejected02", "Rejected03"}));
}

void VoiceOvers::PlayTipped(bool isUser) {
    if (isUser) Say(Draw({"GreatTiming03", "GreatTiming04"}));
}

void VoiceOvers::PlayStolen(bool isUser, bool isFemale) {
    // For a female player the line with "he" becomes a silence, so the six others keep their
    // chance of one in seven each.
    if (isUser)
        Say(Draw({"Stolen01", "Stolen02", "Stolen04", "GetsTheSteal02", isFemale ? kSilence : "HesGotIt01",
                  "SnagsTheBall01", "TakesItAway01"}));
    else
        Say(Draw({"Stolen01", "Stolen02", "Stolen04"}));
}

void VoiceOvers::PlayInterceptedShot(bool isUser, bool isFemale) {
    if (isUser)
        Say(Draw({isFemale ? kSilence : "HesGotIt01", "SnagsTheBall01", "TakesItAway01"}));
    else
        Say(Draw({"Blocked01", "Blocked02", "TakesItAway01"}));
}

void VoiceOvers::PlayGetsRebound() {
    SayNowAndThen({"GrabsTheRebound01"}, cooldowns_.getsRebound, kRemarkCooldown);
}

void VoiceOvers::PlayPumpFakes() {
    SayNowAndThen({"PumpFakes01", "PumpFakes04"}, cooldowns_.pumpFakes, kRemarkCooldown);
}

void VoiceOvers::PlayCrossesOver() {
    SayNowAndThen({"CrossesOver01", "CrossesOver03"}, cooldowns_.crossesOver, kRemarkCooldown);
}

void VoiceOvers::CallShot(Line line) {
    // Rewritten at each shot call, so a later ordinary shot clears what an earlier one set.
    justSaidForTheWin_ = line.starts_with("ForTheWin");
    Say(line);
}

Routine VoiceOvers::PlayShotThree(bool isUser, bool forTheWin) {
    co_await Seconds(kShotReaction);
    // Two of the six lines for a possible winner speak of the win. Otherwise the user's shot goes
    // uncalled one time in five, and the opponent's four times in eight.
    if (forTheWin)
        CallShot(Draw(
            {"FiresForThree01", "FiresForThree03", "FromDowntown02", "FromDowntown03", "ForTheWin01", "ForTheWin02"}));
    else
        CallShot(Draw({"FiresForThree01", "FiresForThree03", "FromDowntown02", "FromDowntown03"}, isUser ? 1 : 4));
}

Routine VoiceOvers::PlayShotTwo(bool isUser, float distance, bool forTheWin) {
    co_await Seconds(kShotReaction);
    // Cleared here because a long two and a shot too close to call do not pass through CallShot.
    justSaidForTheWin_ = false;
    // While this remark is cooling down, or when the shot could win the game, a long two is called
    // like other twos.
    if (distance > kLongTwoFrom && cooldowns_.settlesForALongTwo <= 0 && !forTheWin)
        SayNowAndThen({"SettlesForALongTwo02"}, cooldowns_.settlesForALongTwo, kLongTwoCooldown);
    else if (distance > kWorthCallingFrom)
        CallTwo(isUser, distance, forTheWin);
}

void VoiceOvers::CallTwo(bool isUser, float distance, bool forTheWin) {
    // Drawn beforehand so that both variants share one place in the lists below. Each then has
    // half the chance of a line with its own place.
    const Line fires = Draw({"FiresItUp02", "FiresItUp03"});
    // Without a win at stake the two places turn silent instead of vanishing, which keeps ordinary
    // shots quieter. From mid-range the user's shot is then called two times in five, and the
    // opponent's two in ten.
    const Line win = forTheWin ? "ForTheWin01" : kSilence;
    const Line bigWin = forTheWin ? "ForTheWin02" : kSilence;
    if (distance > kMidRangeFrom)
        CallShot(Draw({fires, kSilence, win, bigWin, "FromMidRange01"}, isUser ? 0 : 5));
    else
        CallShot(Draw({fires, kSilence, win, bigWin}, isUser ? 0 : 4));
}

void VoiceOvers::PlayShotLayup(bool isUser, float distance, bool dunkTriggered) {
    // An opponent's layup is not announced, but the call still clears the "for the win" mark.
    if (!isUser)
        CallShot(kSilence);
    else if (distance <= Shooter::LAYUP_DISTANCE)
        CallShot(Draw({"FromInThePaint01"}, 4));
    else if (dunkTriggered)
        CallShot(Draw({"ToTheBasket02", "ToTheBasket03", "ToTheBasket02", "ToTheBasket03"}, 3));
    else
        CallShot(Draw({"Layup01", "Layup03", "ToTheBasket02", "ToTheBasket03"}, 3));
}

Routine VoiceOvers::PlayMadeThree(int numRimHits) {
    // A fixed wait, however long the current line has left. If he is still speaking afterwards,
    // Say drops the remark, which would come too late anyway.
    if (IsBusy()) co_await Seconds(kMadeThreePatience);
    CallMadeThree(numRimHits);
}

Routine VoiceOvers::PlayMadeTwo(int numRimHits, bool wasBlocked) {
    if (IsBusy()) co_await Seconds(kMadeTwoPatience);
    CallMadeTwo(numRimHits, wasBlocked);
}

void VoiceOvers::CallMadeThree(int numRimHits) {
    if (numRimHits == 0)
        Say(Draw({"DownItGoes02", "NothingButNet02", "PrettyShot01"}));
    else if (numRimHits == 1)
        Say(Draw({"ItsGood01", "ItsGood02", "DownItGoes01", "DownItGoes02"}));
    else
        CallRattle(numRimHits);
}

void VoiceOvers::CallMadeTwo(int numRimHits, bool wasBlocked) {
    // Tested first, so a shot that was blocked and still went in gets a plain call whatever the
    // rim did.
    if (wasBlocked)
        Say(Draw({"ThatsTwo01", "ThatsTwo02"}));
    else if (numRimHits == 0)
        Say(Draw({"ThatsTwo02", "NothingButNet02", "PrettyShot01"}));
    else if (numRimHits == 1)
        Say(Draw({"DownItGoes02", "ItsGood02", "ThatsTwo01", "ThatsTwo02"}));
    else
        CallRattle(numRimHits);
}

void VoiceOvers::CallRattle(int numRimHits) {
    // Two hits give either line an equal chance; from three on it is always the rattle.
    Say(numRimHits == 2 ? Draw({"ItRattlesIn01", "ItsGood01"}) : "ItRattlesIn01");
}

void VoiceOvers::PlayMadeDunk() {
    // Two silences beside four lines: he speaks of two dunks in three.
    Say(Draw({"ThatsTwo01", "ThatsTwo02", "GreatFootwork02", "GetsItToGo02"}, 2));
}

void VoiceOvers::PlayMadeLayup() {
    Say(Draw({"LaysItIn01", "GetsItToGo02", "GreatFootwork02", "ItsGood01", "ThatsTwo01", kSilence}));
}

void VoiceOvers::PlayNotEvenClose() {
    SayNowAndThen({"NotEvenClose02"}, cooldowns_.notEvenClose, kRemarkCooldown);
}

}  // namespace dunkora
