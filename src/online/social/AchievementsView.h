#pragma once

#include <vector>

#include "online/model/Achievements.h"
#include "platform/scene/Component.h"
#include "platform/services/Social.h"

namespace dunkora {

class Drawable;
class ProgressBar;
class Text;

/// Lists every achievement with the user's progress, which it fetches each time it opens.
class AchievementsView final : public Component {
public:
    struct Card {
        Achievement achievement;
        Ref<Drawable> icon;
        Ref<Object> unlockedMark;
        Ref<ProgressBar> bar;
        Ref<Text> count;
    };

    std::vector<Card> cards;
    /// How many are unlocked.
    Ref<Text> summary;

private:
    void OnEnable() override;
    void Show(const Social::Progress& progress);
};

}  // namespace dunkora
