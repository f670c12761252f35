// With the ball: choosing a spot, and getting there by drives, step-backs, cross-overs and jab steps.
// Spots are distances from the hoop.

#include "match/flow/GameController.h"
#include "match/opponent/ComputerAI.h"
#include "match/player/PlayerController.h"
#include "match/player/PlayerState.h"
#include "match/player/Shooter.h"
#include "match/player/SprintBar.h"
#include "platform/scene/Random.h"

namespace dunkora {
namespace {

using enum PlayerState::Location;
using Action = PlayerState::Action;
using Momentum = PlayerState::Momentum;

constexpr float kThree = Shooter::THREEPOINT_DISTANCE;
/// This close to its spot, it has arrived.
constexpr float kArrived = 0.5f;
/// A spot nearer than this is a drive already.
constexpr float kDrivingRange = 4;
// A fresh catch from farther out than this may be shot from where it stands; nearer in, the choice
// goes on to the other cases in ChooseShootDest.
constexpr float kCatchAndShootFrom = Shooter::LAYUP_DISTANCE + 2;
constexpr float kOutOfRange = kThree + 2.1f;
constexpr float kLongTwo = 8;
constexpr float kDeepest = 11;
constexpr float kCrossOver = 1.25f;
// Added to the step-back spot when it gets stuck after the first half: from 6 out, 6 + 1 + 2 makes
// a spot 9 out.
constexpr float kSecondHalfRetreat = 2;
constexpr float kSharpshooterArch = 84;

/// A jab step is decided this long before the first dribble would go, and over this long after.
constexpr float kJabMargin = 0.1f;
constexpr float kJabAfterCatch = 0.25f;

// Seconds it keeps walking towards one spot before settling for where it is. A tired player gets
// 1; otherwise 1 comes up a quarter of the time, and 5.5 and 2.5 share the rest at 37.5 percent
// each.
float RollTravelAllowance(bool tired) {
    if (tired || Random::Chance(25)) return 1;
    return Random::Chance(50) ? 5.5f : 2.5f;
}

}  // namespace

// The counters must be reset before SetShootDest, which reads them to tell a fresh catch from a
// later move and to see whether enough step-backs are done. The coin toss makes the first move as
// likely a step-back as a cross-over.
void ComputerAI::GotBall() {
    numStepBacks_ = numPumpFakes_ = 0;
    lastMoveWasStepback_ = Random::Chance(50);
    const int mostStepBacks = Stamina().isFull && skill_.defeatVozOffense ? 5 : 2;
    numStepBackReqBeforeShooting_ = Random::Int(0, mostStepBacks + 1);
    SetShootDest();
}

// Where to shoot from

/// Gives up on a spot that the defender, or the clock, keeps it from.
void ComputerAI::ReviseShootDest(float dt) {
    // Losing the ball cancels a pending wind-up; a flag left set would freeze MoveWithBall on its
    // old direction and make Shoot return early.
    if (!pc->hasBall) aboutToShoot_ = false;
    secondsTravelingToCurrentShootDest_ = pc->hasBall ? secondsTravelingToCurrentShootDest_ + dt : 0;

    if (pc->secondsStuckDribblingIntoDefender > skill_.maxSecondsStuckDribblingIntoDefender) {
        const bool firstHalf = pc->gameController->GetCurrentHalf() == 1;
        shootCurrentDestination_ = GetDestForStepBack() + (firstHalf ? 0 : kSecondHalfRetreat);
    } else if (secondsTravelingToCurrentShootDest_ >= maxSecondsTravelingToShootDest_) {
        // Naming the present distance as the spot counts as having arrived, so the shot checks in
        // MoveWithBall can pass here. Restarting the clock keeps this from firing again on the
        // next call.
        shootCurrentDestination_ = pc->DistanceToHoop();
        secondsTravelingToCurrentShootDest_ = 0;
    }
}

void ComputerAI::SetShootDest() {
    // The old spot stays in the field while the new one is being chosen, because DriveToTheRack
    // and DestForShot both read it.
    shootCurrentDestination_ = ChooseShootDest(pc->DistanceToHoop());
    maxSecondsTravelingToShootDest_ = RollTravelAllowance(Stamina().isTired);
    secondsTravelingToCurrentShootDest_ = 0;
}

// The order of the cases matters. Without a dribble it cannot travel, so its spot is where it
// stands; an open lane then beats a catch-and-shoot, and a shot comes before another move. The
// last case also advances the step-back count, so a call here is not a mere query.
float ComputerAI::ChooseShootDest(float distance) {
    if (!pc->hasDribble) return distance;
    if (DriveToTheRack()) return DestForDrive(distance);
    const bool freshCatch = pc->hasTripleThreat && numPumpFakes_ == 0;
    if (freshCatch && distance > kCatchAndShootFrom && RollsWithinOffense(100)) return DestForTripleThreat(distance);
    return IsReadyToShoot() ? DestForShot() : DestForNextMove(distance);
}

/// Whether a die of `sides`, counted from 0, shows no more than its offence level.
bool ComputerAI::RollsWithinOffense(int sides) const {
    // With 50 sides, a level of 50 or more passes every time.
    return Random::Int(0, sides) <= skill_.offenseLevel;
}

float ComputerAI::DestForDrive(float distance) const {
    const int roll = Random::Int(0, 100);
    const float takeOff = roll >= 67 ? 3.35f : roll >= 34 || skill_.defeatVozOffense ? 2.75f : 2.15f;
    // The smaller value keeps a drive from sending it backwards: from 2.5 out, a take-off of 3.35
    // leaves the spot at 2.5.
    return std::min(distance, takeOff);
}

float ComputerAI::DestForTripleThreat(float distance) const {
    return distance > kOutOfRange && RollsWithinOffense(50) ? Random::Float(7, 10.75f) : distance;
}

bool ComputerAI::IsReadyToShoot() const {
    // Stricter than IsDoneWithMoves: here less than full stamina blocks the first case, while
    // there it ends the moves. A winded player may thus still be given a move, and shoot on
    // reaching its spot.
    return (numStepBacks_ >= numStepBackReqBeforeShooting_ && Stamina().isFull) ||
           (skill_.defeatVozOffense && Stamina().isTired) || MustNotWin();
}

float ComputerAI::DestForShot() const {
    const float previous = shootCurrentDestination_;
    // Unless it is restless it keeps its earlier spot, so that repeated choices do not send it
    // wandering. A spot of 0 or less counts as none, and one inside 8 is dropped when it must not
    // win.
    const bool restless = Random::Chance(50) && !pumpFaking_ && !IsDrivingLaneOpen();
    if (!restless && previous > 0 && !(previous < kLongTwo && MustNotWin())) return previous;
    if (MustNotWin()) return Random::Float(kLongTwo, 10.5f);

    const float spot = Random::Float(Stamina().isTired ? kLongTwo : 0.2f, kDeepest);
    // A spot just inside the three-point line, or barely on it, may be pushed out past the line,
    // since a slightly longer shot is worth more.
    const bool footOnTheLine = spot > 8.5f && spot < kThree + 0.1f;
    return footOnTheLine && RollsWithinOffense(100) ? kThree + 0.3f : spot;
}

/// Step-backs and cross-overs take turns.
float ComputerAI::DestForNextMove(float distance) {
    // The flag flips before it is read, so a true value from GotBall makes the first move a
    // cross-over. From 9 out that aims for 7.75; only step-backs count towards the number required
    // before shooting.
    lastMoveWasStepback_ = !lastMoveWasStepback_;
    if (!lastMoveWasStepback_) return distance - kCrossOver;
    ++numStepBacks_;
    return GetDestForStepBack();
}

float ComputerAI::GetDestForStepBack() const {
    const float distance = pc->DistanceToHoop();
    // Beyond 11 the retreat all but stops: 10.5 becomes 11.5, but 11.5 only 11.55, which is within
    // kArrived and so already reached.
    return distance + (distance < kDeepest ? 1 : 0.05f);
}

// Getting there

int ComputerAI::MoveWithBall() {
    // Stands still after a fake until the pause set by CompletedPumpFake is over. While a shot is
    // pending, the next line keeps the direction that the shot routine left.
    if (secondsSincePumpFaking_ < delayAfterPumpFaking_) return 0;
    if (aboutToShoot_) return xMovement_;

    const float distance = pc->DistanceToHoop();
    const bool mayChangeToDrive = skill_.defeatVozOffense && pc->hasDribble && shootCurrentDestination_ > kDrivingRange;
    // SetShootDest rolls for the drive again, so with an open lane both rolls must pass: at level
    // 90 that is about 81 calls in 100.
    if (mayChangeToDrive && DriveToTheRack()) {
        SetShootDest();
    } else if (pc->grounded && (HasOpenLook(distance) || IsInPositionToShoot(distance))) {
        if (ShouldJabStep()) {
            isJabStepping_ = true;
            secondsJabStepping_ = 0;
        } else {
            Shoot();
        }
    }
    return WalkToShootDest(distance);
}

/// In hard mode it takes a good shot wherever it finds one.
bool ComputerAI::HasOpenLook(float distance) const {
    return skill_.defeatVozOffense && (IsOpenForStartingShotWindup() || pc->hasTripleThreat) &&
           IsReasonableShotDistance(distance) && !IsDrivingLaneOpen() && IsDoneWithMoves();
}

bool ComputerAI::IsInPositionToShoot(float distance) const {
    // Being at the spot is not enough: moves must be finished, unless it still has its triple
    // threat or is within layup range.
    return std::abs(distance - shootCurrentDestination_) < kArrived &&
           (IsDoneWithMoves() || pc->hasTripleThreat || distance <= pc->GetDistanceForLayup());
}

bool ComputerAI::IsDoneWithMoves() const {
    return numStepBacks_ >= numStepBackReqBeforeShooting_ || !Stamina().isFull || !pc->hasDribble;
}

int ComputerAI::WalkToShootDest(float distance) {
    // Negative while the hoop lies on the lower-x side, so -1 walks towards it and 1 away from it.
    // With a spot of 7, a distance of 9 gives -1, 6 gives 1 and 6.6 counts as arrived. Once it has
    // passed under the hoop it turns back whatever the distance.
    const float pastTarget = pc->shooter->shootTarget.x - pc->X();
    if (distance - kArrived > shootCurrentDestination_ && pastTarget < 0) return -1;
    if (distance + kArrived < shootCurrentDestination_ || pastTarget > 0) return 1;

    if (!pc->grounded) return skill_.defeatVozOffense ? 0 : xMovement_;
    // Having arrived without shooting, it picks the next spot, but not during a wind-up, which
    // belongs to the present one.
    if (!aboutToShoot_) SetShootDest();
    return xMovement_;
}

/// Winds up a first dribble, and at the last moment either goes through with it or drops it.
void ComputerAI::AdvanceJabStep(float dt) {
    // Time counts only while it is on the ground and has held the ball long enough; otherwise the
    // jab waits where it was.
    const bool jabbing = pc->hasBall && pc->timeWithBall > kJabAfterCatch && pc->grounded;
    xMovement_ = jabbing ? -1 : 0;
    if (jabbing) secondsJabStepping_ += dt;

    const float toFirstDribble = PlayerController::kFirstDribbleWindupLength - secondsJabStepping_;
    if (!pc->hasBall || toFirstDribble <= -kJabMargin) {
        isJabStepping_ = false;
    } else if (toFirstDribble <= kJabMargin) {
        // Decided anew on each call inside the margin, so a defender who shifts can still change
        // the outcome. Going through with it needs a new spot, as the old one was chosen for a
        // shot.
        const bool drives = DrivingLanePossiblyOpen() && pc->hasDribble;
        xMovement_ = drives ? -1 : 0;
        if (drives) SetShootDest();
    }
}

// Reading the defender

bool ComputerAI::ShouldJabStep() const {
    // A jab is a feint at the first dribble, so it makes no sense once dribbling has begun.
    if (pc->isDribbling) return false;
    const bool probes = skill_.defeatVozOffense && opponentState->currentLocation == DirectlyInFrontOfBall &&
                        Stamina().isFull && pc->hasDribble && Random::Chance(50);
    const bool onAWhim = Random::Chance(20) && !IsOpenForStartingShotWindup() && (Stamina().isFull || pc->hasDribble);
    return probes || onAWhim;
}

// Rolls dice, so two calls in the same situation can differ. A current spot inside kDrivingRange
// answers no, because that is a drive already.
bool ComputerAI::DriveToTheRack() const {
    const bool open = IsDrivingLaneOpen() || (pc->isPerformingFirstDribble && DrivingLanePossiblyOpen());
    return open && Random::Chance(skill_.offenseLevel) && !MustNotWin() && shootCurrentDestination_ >= kDrivingRange;
}

// A defender in front closes the lane unless he has committed himself to a jump; from farther off
// he must also be moving in. Any location not listed leaves the lane open.
bool ComputerAI::IsDrivingLaneOpen() const {
    const PlayerState& user = *opponentState;
    const bool crouching = user.currentAction == Action::WindingUpJump;
    switch (user.currentLocation) {
        case VeryFarInFrontOfBall: return false;
        case FarInFrontOfBall: return crouching && user.currentMomentum == Momentum::MovingToBall;
        case DirectlyInFrontOfBall: return crouching || user.currentAction == Action::JumpingOnTheWayUp;
        default: return true;
    }
}

bool ComputerAI::DrivingLanePossiblyOpen() const {
    // Also counts a defender right in front who has not jumped, for moments when the first dribble
    // itself may get past him.
    return opponentState->currentLocation == DirectlyInFrontOfBall || IsDrivingLaneOpen();
}

bool ComputerAI::IsOpenForStartingShotWindup() const {
    const PlayerState& user = *opponentState;
    // Distance alone is enough here. Nearer defenders must be backing away, and unless they are
    // far in front they must also be crouching for a jump.
    if (user.currentLocation == VeryFarInFrontOfBall) return true;
    return user.currentMomentum == Momentum::MovingAwayFromBall &&
           (user.currentLocation == FarInFrontOfBall || user.currentAction == Action::WindingUpJump);
}

bool ComputerAI::IsReasonableShotDistance(float distance) const {
    const bool sharpshooter = pc->shooter->GetPlayerShootingArch() >= kSharpshooterArch;
    return distance < kThree + (sharpshooter ? 2 : 0.5f);
}

}  // namespace dunkora
