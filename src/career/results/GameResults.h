#pragma once

#include "career/model/MatchRewards.h"
#include "platform/scene/Component.h"

namespace dunkora {

class ChampAward_C;
class ResultsBox;

/// The screen after every one-player game. It pays the rewards and completes the round in its first frame, so quitting
/// loses nothing, and then walks the user through them:
///
///     replay -> award (finals) -> results box -> bonus -> interstitial -> level-up box -> next scene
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

    explicit GameResults(const MatchOutcome& outcome);

    void ContinueFromReplayOnClick();
    void ClaimOnClick();
    /// The interstitial is over.
    void ContinueButton();

private:
    /// Each button works in its own step only, and so only once.
    enum class Step { Replay, Results, Bonus, Leaving };

    void Start() override;
    void FixedUpdate() override;

    // Settling up, in GameResults.cpp.
    void EarnedXP(int amount);
    void TellMap() const;
    void CreateTabNotifications() const;

    // The way through the screen, in GameResultsSequence.cpp.
    Routine ShowResultsBox();
    static void DestroyReplayCameras();
    Routine GoToNextScene();

    MatchOutcome outcome_;
    MatchRewards rewards_;
    AfterClaim afterClaim_;
    Step step_ = Step::Replay;
    bool leveledUp_ = false;
    bool intCompleted_ = false;
};

}  // namespace dunkora
