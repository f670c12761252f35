#pragma once

#include "career/model/MatchRewards.h"
#include "platform/scene/Component.h"

namespace dunkora {

class BonusReward;
class ChampAward_C;
class DoubleRewardsBox;
class ResultsBox;
class Text;

/// The screen after every one-player game. It pays the rewards and completes the round in its first frame, so quitting
/// loses nothing, and then walks the user through them:
///
///     replay -> award (finals) -> results box (with the offer to double) -> bonus -> interstitial -> level-up box
///     -> next scene
///
/// Its object is named "GameResults"; that is where the ads manager sends its messages.
class GameResults final : public Component {
public:
    Ref<ResultsBox> msgBox;
    /// Takes the rewards as they are.
    Ref<Object> claimButton;
    Ref<ChampAward_C> champAward;
    /// The way on from an interstitial that never reports its end.
    Ref<Object> continueButton;
    Ref<Object> levelUpScreen;
    /// Shown after a won match whose last play was recorded.
    Ref<Object> replayBox;
    Ref<BonusReward> bonusReward;
    Ref<DoubleRewardsBox> doubleRewardsBox;
    /// Announces the doubled rewards, which its button then pays.
    Ref<Object> cashDoubledMessageBox;
    Ref<Object> xpDoubledBox, cashDoubledBox;
    Ref<Text> xpDoubledNum, cashDoubledNum;

    explicit GameResults(const MatchOutcome& outcome);

    void ContinueFromReplayOnClick();
    void ClaimOnClick();
    void ClaimBonusOnClick();
    /// The interstitial is over.
    void ContinueButton();

    // The offer to double, in GameResultsDouble.cpp.
    void DoubleRewardsOnClick();
    void AdComplete();
    void AdFail();
    void AdMessageContinueOnClick();

private:
    /// Each button works in its own step only, and so only once.
    enum class Step { Replay, Results, Bonus, Leaving };

    void Start() override;
    void FixedUpdate() override;

    // Settling up, in GameResults.cpp.
    void EarnedXP(int amount);
    void TellMap() const;
    void CreateTabNotifications() const;
    void OfferDoubleRewards();

    // The way through the screen, in GameResultsSequence.cpp.
    Routine ShowResultsBox();
    Routine ShowBonusReward();
    static void DestroyReplayCameras();
    Routine GoToNextScene();

    MatchOutcome outcome_;
    MatchRewards rewards_;
    AfterClaim afterClaim_;
    Step step_ = Step::Replay;
    bool leveledUp_ = false;
    bool intCompleted_ = false;
    bool videoStarted_ = false;
    bool doubled_ = false;
};

}  // namespace dunkora
