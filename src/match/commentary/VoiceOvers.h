#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace dunkora {

/// The match commentator. Each event draws one of a few lines, or silence. He says one thing at a time, and drops a
/// line that comes while he is speaking. The routines are run by their callers.
///
/// His object is a root with an `AudioSource`. It outlives the match scene only to finish the end-of-game line.
class VoiceOvers final : public Component {
public:
    /// False when the line is refused: he is muted or busy, or the sound is off.
    bool PlaySound(const AudioClip& clip);
    void Mute() { isMuted_ = true; }
    /// Only if the user has the commentary switched on.
    void UnMute();

    // The state of the game.

    bool Play_HereIsTheTipoff01() { return Say("HereIsTheTipoff01"); }
    bool Play_AThreeHereWinsTheGame01() { return Say("AThreeHereWinsTheGame01"); }
    bool Play_CanWinWithABucketHere01() { return Say("CanWinWithABucketHere01"); }
    void PlayCurrentRound(int round);
    void PlayEndOfHalf();
    void PlayStartOfSecHalf(int round);
    Routine PlayTied();
    Routine PlayOnePosGame();
    Routine PlayGamePoint();
    void PlayEndOfGame(bool userWon);
    void PlayBothTeamsTired();

    // Defence.

    void PlayBlocked(bool isUser);
    void PlayTipped(bool isUser);
    void PlayStolen(bool isUser, bool isFemale);
    void PlayInterceptedShot(bool isUser, bool isFemale);
    void PlayGetsRebound();

    // Moves and shots. Distances are the shooter's, from the hoop.

    void PlayPumpFakes();
    void PlayCrossesOver();
    Routine PlayShotThree(bool isUser, bool forTheWin);
    Routine PlayShotTwo(bool isUser, float distance, bool forTheWin);
    void PlayShotLayup(bool isUser, float distance, bool dunkTriggered);

    // How a shot ends.

    Routine PlayMadeThree(int numRimHits);
    Routine PlayMadeTwo(int numRimHits, bool wasBlocked);
    void PlayMadeDunk();
    void PlayMadeLayup();
    void PlayNotEvenClose();

private:
    /// The name of a clip in assets/audio/voice.
    using Line = std::string_view;
    using Lines = std::initializer_list<Line>;
    static constexpr Line kSilence{};

    /// Seconds of game time until each remark may be made again.
    struct Cooldowns {
        float bothTeamsLookExhausted = 0;
        float pumpFakes = 0;
        float crossesOver = 0;
        float wereAllTiedUp = 0;
        float itsAOnePosGame = 0;
        float getsRebound = 0;
        float notEvenClose = 0;
        float settlesForALongTwo = 0;
    };

    void Awake() override;
    void Start() override;
    void Update() override;

    bool IsBusy() const { return timer_ > 0; }
    bool Say(Line line);
    /// Draws one with equal chances, among `silences` more outcomes that say nothing.
    static Line Draw(Lines lines, int silences = 0);
    /// Says one of `lines` unless `cooldown` is running, and starts it if the line is spoken.
    void SayNowAndThen(Lines lines, float& cooldown, float seconds);
    void CallShot(Line line);
    void CallTwo(bool isUser, float distance, bool forTheWin);
    void CallMadeThree(int numRimHits);
    void CallMadeTwo(int numRimHits, bool wasBlocked);
    void CallRattle(int numRimHits);

    /// Seconds of game time until he may speak again.
    float timer_ = 0;
    Cooldowns cooldowns_;
    bool justSaidForTheWin_ = false;
    bool isMuted_ = false;
    bool gameIsOver_ = false;
    float gameOverTimer_ = 0;
    /// An object of the match scene, which reads empty once that scene has gone.
    Ref<Object> matchScene_;
};

}  // namespace dunkora
