#pragma once

#include <array>
#include <string>

#include "platform/render/Drawable.h"
#include "platform/scene/Object.h"
#include "roster/model/Upgrades.h"

namespace dunkora {

class Button;
class CurrencyExchangeBox;
class PlayerDetails;
class PlayerStatsDisplay;
class Text;
class Timer;
class TopNavBar;

/// The page that sells upgrades for the character selected in the session: a grid of every type's levels, and a panel
/// with the selected type's prices.
class UpgradeScreen final : public Component {
public:
    /// One level of one type.
    struct Cell {
        Ref<Button> button;
        Ref<Drawable> image;
        /// The button shows the gain, or the timer's object while the upgrade runs.
        Ref<Object> gain;
        Ref<Timer> timer;
        /// Takes the button's place once the level is reached.
        Ref<Object> owned;
    };
    enum Hint { kBuyHint, kGoBackHint, kInstantCompleteHint, kNumHints };

    Ref<PlayerDetails> playerDetails;
    Ref<PlayerStatsDisplay> statValues;
    Ref<Text> bballValue;
    std::array<std::array<Cell, Player::kMaxUpgradeLevel>, Player::kNumUpgradeTypes> cells;
    Color unselectedTypeColor, selectedTypeColor;
    /// By lowest level; each marks the columns that this level keeps locked.
    std::array<Ref<Object>, Player::kMaxUpgradeLevel> lockIcons;

    Ref<Object> buyPanel;
    /// By type.
    std::array<Ref<Object>, Player::kNumUpgradeTypes> typeIcons;
    Ref<Text> upgradeType, upgradeTypeDesc;
    /// The buy panel shows one of these three.
    Ref<Object> offer, upgradeInProgress, purchasedMessage;
    Ref<Text> instantPrice, timeredPrice, timeredLength;
    Ref<Object> timeredPriceCashIcon, timeredPriceGoldIcon;
    Ref<Timer> progressTimer;

    Ref<Object> signNewPlayerButton;
    std::array<Ref<Object>, kNumHints> hintArrows;
    Ref<TopNavBar> topNavBar;
    Ref<CurrencyExchangeBox> currencyExchangeBox;

    UpgradeScreen();

    void SelectUpgrade(int num);
    void PlaySelectSound();
    void BuyTimeredUpgrade() { BuyUpgrade(Purchase::Timed); }
    void BuyInstantUpgrade() { BuyUpgrade(Purchase::Instant); }
    void BuyInstantComplete() { BuyUpgrade(Purchase::InstantComplete); }
    void OnModifyUpgradeTypeLocalization(std::string& text) const;

private:
    enum class Purchase { Timed, Instant, InstantComplete };
    /// A timer runs this long past an upgrade's end, by when the record is sure to count it as complete.
    static constexpr int kTimerMarginSeconds = 2;

    void Awake() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

    void UpdateUpgradeDisplay(bool animate);
    void UpdateCell(int type, int level);
    void UpdateBuyPanel();
    void ShowInBuyPanel(const Ref<Object>& part);
    bool HasSelectedUpgradeEnded() const;
    static void Arm(Timer& timer, int secondsLeft, int type);
    void TimerComplete();
    void MoveOnAfterPurchase();
    void GoToNextUpgradeOption(float delay);

    void BuyUpgrade(Purchase purchase);
    bool IsOnSale(Purchase purchase) const;
    bool Pay(Purchase purchase);
    void NoteFirstUpgrade();
    void FinishNow(bool wasRunning);
    void StartWaiting();

    Player player_;
    int priceMultiplier_ = 1;
    int currentType_ = Player::SHOOTING_UPGRADE;
    // As the buy panel was last drawn.
    int currentLevel_ = 0;
    UpgradePrices prices_;
    /// No cell is drawn as selected while the page is about to pick the next type.
    bool animatingToNextUpgrade_ = false;
    RoutineHandle selecting_;
};

}  // namespace dunkora
