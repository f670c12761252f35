#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "roster/model/Players.h"

namespace dunkora {

class ProgressBar;
class Text;

/// A character's stats as numbers and bars. Behind each bar, a paler one shows how far upgrades can take it.
class PlayerStatsDisplay final : public Component {
public:
    /// The stat that fills a whole bar.
    static constexpr float kTotalFillSize = 60;

    struct Row {
        Ref<Text> value;
        Ref<ProgressBar> bar;
    };
    /// By stat id; a row may be left empty.
    std::array<Row, Players::kNumStats> rows;

    void UpdateDisplay(const Player& player) const;
};

}  // namespace dunkora
