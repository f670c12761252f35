#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace dunkora {

class Drawable;
class GameComputer;
class GameRoster;

/// A player's short-term stamina, which work drains and rest refills. The match reads its three states.
class SprintBar final : public Component {
public:
    /// The right-hand player's bar.
    bool isOpponent = false;
    Ref<GameRoster> gameRoster;
    Ref<GameComputer> gameComputer;
    /// Scaled to the fill, and coloured by the state.
    Ref<Drawable> fill;
    Color fullColor, mediumColor, lowColor;
    /// Shown while the bar refills briskly.
    Ref<Object> glow;

    /// Tenths of the bar a second; negative drains.
    float generate = 0;
    /// All false before the first frame, and throughout a match with the bars switched off.
    bool isFull = false;
    bool isMedium = false;
    bool isTired = false;

    void Reset();
    float GetFillPercent() const { return fillPercent_; }

private:
    void Start() override;
    void Update() override;

    float ChangePerSecond() const;
    void UpdateState();

    float fillPercent_ = 1;
};

}  // namespace dunkora
