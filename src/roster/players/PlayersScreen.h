#pragma once

#include <array>

#include "platform/scene/Object.h"
#include "roster/model/Players.h"

namespace dunkora {

class PlayerDetails;
class PlayerTab;

/// The page of one roster list: its eight characters, and the selected one's panel. The session says which list it is.
class PlayersScreen final : public Component {
public:
    enum Hint { kSignHint, kGoBackHint, kNumHints };

    std::array<Ref<PlayerTab>, Players::kPlayersPerList> playerTabs;
    Ref<PlayerDetails> playerDetails;
    Color unselectedTypeColor, selectedTypeColor;
    std::array<Ref<Object>, kNumHints> hintArrows;

    void SelectPlayer(int num);
    void BuyPlayer();
    void ActivatePlayer();
    void PlaySelectSound();

private:
    void Awake() override;
    void OnEnable() override;
    void OnBought();
    void ShowHintArrow(Hint hint);

    int selectedNum_ = 0;
    /// Whether the first starter had been signed when the page opened.
    bool tonyNoelIsPurchased_ = false;
};

}  // namespace dunkora
