#pragma once

#include <array>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace dunkora {

class Image;
class Text;
class Timer;
class TopNavBar;

/// The coach's pop-up on the tour map: two rewards for a video, the second kept under a cover until the video has paid.
/// It is offered on some views of the map only; on the others, after a won game, it may ask for a rating instead. Its
/// object is named "CoachRewardBox", where the ads manager hands over the video's outcome.
class CoachRewardBox final : public Component {
public:
    /// By reward number: the supplies by their kind, then two amounts of gold.
    static constexpr std::array kRewardAmounts{3, 2, 2, 2, 3, 2, 5};
    static constexpr int kFirstGoldReward = 5;

    Ref<Text> headerText, bodyText;
    Ref<Object> closeButton;
    /// Its notify object is the box.
    Ref<Timer> timer;
    Ref<Image> reward1Photo, reward2Photo;
    Ref<Text> reward1Amount, reward2Amount;
    std::array<Sprite, kRewardAmounts.size()> rewardSprites;
    Ref<Object> reward2Hider;
    Ref<Object> starParticles;
    Ref<Object> watchButton, continueButton;
    Ref<TopNavBar> topNavBar;
    Ref<Object> rateAppPrompt;

    int reward1 = 0;
    int reward2 = 0;

    CoachRewardBox();

    void CloseBox();
    /// For the close button and the back key: closes the box when it shows a way out, which it does not while its
    /// countdown runs or its video plays.
    void Dismiss();
    void WatchVideoOnClick();
    void AdComplete();
    void AdFail();
    void TimerComplete();

private:
    void Start() override;
    void SetUp();
    void ShowRewards();
    Routine ShowReward();
    void ShowRateApp();

    bool videoStarted_ = false;
    bool paid_ = false;
};

}  // namespace dunkora
