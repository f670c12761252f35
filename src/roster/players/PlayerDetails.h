#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Object.h"
#include "roster/model/Player.h"

namespace dunkora {

class Animator;
class CurrencyExchangeBox;
class InputField;
class LockedButton;
class PlayerStatsDisplay;
class PlayerVisual;
class PlayerVisualCustomizer;
class StarRating;
class Text;
class TopNavBar;

/// The panel of one roster character: figure, name, rating, stats, and the buttons that suit the character's state.
/// Every part is optional, so the same panel serves as a small card and as a whole page.
class PlayerDetails final : public Component {
public:
    // The list that the panel shows.
    bool showingBackups = false;
    bool showingFemales = false;
    /// Shows the list's active character whenever the panel is enabled.
    bool autoShowCorrectPlayer = true;

    Ref<Text> fullName;
    Ref<InputField> fullNameInputField;
    Ref<StarRating> stars;
    /// The stat total, and the most that upgrades can make of it.
    Ref<Text> bballValue, bballMaxValue;
    Ref<PlayerStatsDisplay> playerStatsDisplay;

    Ref<PlayerVisual> playerVisual;
    Ref<Animator> playerVisualAnim;
    Ref<Object> playerVisualHead, playerVisualBall;
    /// The figure's scale for a character of middling size.
    float defaultScale = 0;
    /// Blinks the figure out between two characters.
    bool flickerWhenSettingCharacter = false;

    /// Shown with a character; `playersButton` takes their place while no starter is signed.
    std::vector<Ref<Object>> guiItems;
    Ref<Object> playersButton;
    Ref<Object> buyButton, buyButtonCash, upgradeButton, activateButton, activeLabel, customizeButton;
    Ref<LockedButton> lockedButton;
    Ref<Text> price, priceCash;

    Ref<PlayerVisualCustomizer> customizePlayerBox;
    Ref<TopNavBar> topNavBar;
    Ref<CurrencyExchangeBox> currencyExchangeBox;
    /// Called after a purchase, whether it was made directly or through the exchange box.
    std::function<void()> onBought;

    const Player& GetPlayer() const { return player_; }
    /// Shows the active character of the panel's list. Does nothing on an inactive panel.
    void ShowCorrectPlayer();
    void SetPlayerAndGender(int num, bool isFemale);
    void SetPlayer(int num);

    /// False, with nothing changed, when the price cannot be paid; a box then offers a way to get the rest.
    bool BuyPlayer();
    void SellPlayer();

    void ShowCustomizeBoxForThisPlayer(bool isNewPlayer);
    void SavePlayerName();
    void GoToUpgradeScreenForThisPlayer();

private:
    void OnEnable() override;

    int ActiveNum() const;
    void SetToEmpty(bool empty);
    void ShowName();
    void ShowButtons();
    void ShowFigure();
    void SetScale(float sizeStat);
    bool Pay();

    Player player_;
    bool flicker_ = false;
};

}  // namespace dunkora
