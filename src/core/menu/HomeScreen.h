#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class PlayerGenderTab;
class Text;
class Timer;

/// The Home tab: the user's level, and the daily bag's countdown, its word that it is ready, or what unlocks it.
class HomeScreen final : public Component {
public:
    Ref<Text> xpLevelNum;
    Ref<PlayerGenderTab> femaleGenderTab;
    Ref<Timer> dailyBagTimer;
    Ref<Object> dailyBagReadyText, dailyBagLockedText;

    HomeScreen();

    void UpdateDailyBagButton();

private:
    void OnEnable() override;
};

}  // namespace dunkora
