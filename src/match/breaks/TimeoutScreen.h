#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/scene/Object.h"

namespace dunkora {

class Drawable;
class GameController;
class GameRoster;
class PlayerVisual;
class Text;

/// The bench during a timeout or at half-time: the user gives drinks and picks who plays on. Every break refills both
/// stamina bars, and the match is frozen while the screen is up.
class TimeoutScreen final : public Component {
public:
    /// What the screen shows of one roster player.
    struct Card {
        Ref<Text> name;
        Ref<PlayerVisual> figure;
        Ref<Drawable> hydrationBarFill;
        Ref<Object> useDrinkButton;
        Ref<Text> drinkAmount;
        Ref<Object> putInButton;
        Ref<Object> inGameMarker;
    };

    /// Entries of `GameController::hintArrows`.
    static constexpr int kPutInArrow = 0;
    static constexpr int kResumeArrow = 1;

    Ref<GameController> gameController;
    Ref<GameRoster> gameRoster;
    /// The starter's and the backup's.
    std::array<Card, 2> cards;
    Ref<Text> leftHeading, rightHeading, resumeButtonText;
    /// The line above the cards. The coach's hint takes its place, since a wide screen has room for only one.
    Ref<Object> advice;
    Color hydrationFullColor, hydrationLowColor;
    /// Opens the quick-buy box for a kind of supply.
    std::function<void(int)> showHotPurchase;

    /// Forgets which half it last saw.
    void NewGame() { currentHalf_ = 1; }
    void Open();
    void UseDrink(int player);
    void PutInPlayer(int player);
    void UpdateSupplyAmounts();
    /// Whether the user is new to the game and has not yet swapped players in this match.
    bool NeedsCoaching() const;
    /// Points at the backup and says why, in place of the advice.
    void Coach();

private:
    void Start() override;

    void WriteHeadings();
    void ShowPlayers();
    void MarkPlayerInGame();
    void UpdateBars(float animationLength);
    void PulseDrinkButtons();

    int currentHalf_ = 1;
    bool isHalfTime_ = false;
    bool didPutInPlayer_ = false;
};

}  // namespace dunkora
