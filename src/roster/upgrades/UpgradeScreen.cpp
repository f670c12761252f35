/*
 * Runs the upgrade page for one player: it draws the grid of types and levels, fills the buy panel
 * for the selected type, and moves the selection on when an upgrade ends. OnEnable loads the
 * player and schedules the first selection; from then on SelectUpgrade, a finished timer or a
 * return from pause redraws both parts from the player's record. animatingToNextUpgrade_ is shared
 * by all these paths: while it is set, no cell is drawn as selected and neither a resume nor a
 * timer refreshes the prices. The buying methods rely on currentType_, currentLevel_ and prices_
 * as UpdateBuyPanel last left them.
 */
#include "roster/upgrades/UpgradeScreen.h"

#include <fmt/core.h>

#include "ads/model/AdMediation.h"
#include "core/audio/GameSounds.h"
#include "core/dialog/Timer.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/SessionVars.h"
#include "core/model/Stats.h"
#include "core/model/TarnwickUtils.h"
#include "online/model/AchievementsManager.h"
#include "platform/animation/Tween.h"
#include "platform/text/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "roster/players/PlayerDetails.h"
#include "roster/players/PlayerStatsDisplay.h"

namespace dunkora {
namespace {

// Indexed by upgrade type, so the order must follow the type numbers that Player uses. Each entry
// serves as a term of its own and as the start of its description's term, as in "SPEED UPGRADE
// DESC". Too short a list would still compile and leave null pointers at the end.
constexpr std::array<const char*, Player::kNumUpgradeTypes> kTypeTerms{"SPEED", "CONTESTING", "SHOOTING", "DEFENSE"};

constexpr float kFirstSelectionSeconds = 0.1f;
constexpr float kNextSelectionSeconds = 0.55f;
constexpr float kTotalPopScale = 0.2f;
constexpr float kTotalPopSeconds = 0.25f;

}  // namespace

UpgradeScreen::UpgradeScreen() {
    Listen("TimerComplete", [this] { TimerComplete(); });
}

void UpgradeScreen::Awake() {
    priceMultiplier_ = PlayerPrefsHelper::GetInt(prefs::kUpgradePriceMultiplier);
}

void UpgradeScreen::OnEnable() {
    AdMediation::ShowTjpUpgradeScreen();
    auto& session = *SessionVars::instance;
    player_ = Players::GetPlayer(session.showingBackups, session.showingFemales,
                                 session.SelectedNum(session.showingBackups, session.showingFemales));
    playerDetails->showingBackups = player_.isBackup;
    playerDetails->SetPlayerAndGender(player_.num, player_.isFemale);

    buyPanel->SetActive(false);
    signNewPlayerButton->SetActive(false);
    // Set before the grid is drawn, so that the type left over from an earlier visit is not
    // highlighted during the short delay before the first selection.
    animatingToNextUpgrade_ = true;
    UpdateUpgradeDisplay(false);
    GoToNextUpgradeOption(kFirstSelectionSeconds);
    if (PlayerPrefsHelper::GetInt(prefs::kBuyUpgrade) == 0) hintArrows[kBuyHint]->SetActive(true);

    FlurryAnalytics::LogScreenEvent("SCREEN_UPGRADE", {}, {{"num_wins_milestone", Stats::GetNumWinsMilestone()}});
    AdMediation::TrackEventInTj("SCREEN_UPGRADE", Stats::GetNumWins());
}

void UpgradeScreen::OnApplicationPause(bool paused) {
    // Timers count only the seconds they see, so they are armed again from the clock.
    if (paused || animatingToNextUpgrade_) return;
    if (HasSelectedUpgradeEnded()) {
        TimerComplete();
    } else {
        UpdateUpgradeDisplay(false);
        UpdateBuyPanel();
    }
}

// Stopping the pending selection first lets a tap win over the automatic one, which would
// otherwise replace the player's choice a moment later.
void UpgradeScreen::SelectUpgrade(int num) {
    selecting_.Stop();
    animatingToNextUpgrade_ = false;
    currentType_ = num;
    UpdateUpgradeDisplay(false);
    UpdateBuyPanel();
    hintArrows[kInstantCompleteHint]->SetActive(false);
}

void UpgradeScreen::PlaySelectSound() {
    GameSounds::instance->Play_select();
}

void UpgradeScreen::UpdateUpgradeDisplay(bool animate) {
    statValues->UpdateDisplay(player_);
    bballValue->SetText(std::to_string(RoundHalfEven(player_.GetStatTotal())));
    // The total starts at a fifth of its size and grows to full size in a quarter of a second.
    if (animate)
        Tween::Scale(bballValue->object().Scaled(kTotalPopScale), {1, 1}, kTotalPopSeconds).With(Ease::OutQuad);

    const int lowest = upgrades::LowestLevel(player_);
    for (int level = 0; level < Player::kMaxUpgradeLevel; ++level) {
        for (int type = 0; type < Player::kNumUpgradeTypes; ++type) UpdateCell(type, level);
        // If the lowest level equals kMaxUpgradeLevel, it matches no index here and every lock
        // icon is hidden.
        lockIcons[level]->SetActive(level == lowest);
    }
}

// The level a type has reached is also the index of the next one to buy. With 2 reached, cells 0
// and 1 show as owned, cell 2 can be pressed if the type is open, and the later cells show a
// button that cannot be pressed. Only that one open cell can carry a running timer.
void UpgradeScreen::UpdateCell(int type, int level) {
    const Cell& cell = cells[type][level];
    const int reached = player_.GetUpgradeLevelByNum(type);
    const bool open = level == reached && upgrades::IsOpen(player_, type);
    const auto secondsLeft = open ? upgrades::SecondsLeft(player_, type) : std::nullopt;

    cell.owned->SetActive(level < reached);
    cell.button->object().SetActive(level >= reached);
    cell.button->SetInteractable(open);
    cell.image->color =
        open && type == currentType_ && !animatingToNextUpgrade_ ? selectedTypeColor : unselectedTypeColor;
    cell.gain->SetActive(!secondsLeft);
    cell.timer->object().SetActive(secondsLeft.has_value());
    if (secondsLeft) Arm(*cell.timer, *secondsLeft, type);
}

void UpgradeScreen::UpdateBuyPanel() {
    buyPanel->SetActive(true);
    const auto secondsLeft = upgrades::SecondsLeft(player_, currentType_);
    ShowInBuyPanel(secondsLeft ? upgradeInProgress : offer);
    if (secondsLeft) Arm(*progressTimer, *secondsLeft, currentType_);

    // Prices, gain and length all follow the lowest level among the types. It is stored before the
    // terms are set because OnModifyUpgradeTypeLocalization reads it, and IsOnSale later compares
    // it with the record.
    currentLevel_ = upgrades::LowestLevel(player_);
    for (int type = 0; type < Player::kNumUpgradeTypes; ++type) typeIcons[type]->SetActive(type == currentType_);
    upgradeType->SetTerm(Term{kTypeTerms[currentType_]});
    upgradeTypeDesc->SetTerm(Term{fmt::format("{} UPGRADE DESC", kTypeTerms[currentType_])});

    prices_ = upgrades::Prices(currentType_, currentLevel_, priceMultiplier_);
    instantPrice->SetText(FormatThousands(prices_.instantGold));
    // Pay takes the cash part if there is one and the gold part otherwise, so the sum is the true
    // price as long as one of the two is zero.
    timeredPrice->SetText(FormatThousands(prices_.timedCash + prices_.timedGold));
    timeredPriceCashIcon->SetActive(prices_.timedCash > 0);
    timeredPriceGoldIcon->SetActive(prices_.timedGold > 0);
    timeredLength->SetText(
        TarnwickUtils::GetTimeFromSeconds(Players::GetUpgradeLength(currentLevel_) + kTimerMarginSeconds));
}

void UpgradeScreen::ShowInBuyPanel(const Ref<Object>& part) {
    for (const auto& each : {offer, upgradeInProgress, purchasedMessage}) each->SetActive(each == part);
}

// Puts the gain in front of a translated text: a gain of 3 turns "SPEED" into "+3 SPEED". An empty
// text stays empty instead of becoming a bare number.
void UpgradeScreen::OnModifyUpgradeTypeLocalization(std::string& text) const {
    if (!text.empty()) text = fmt::format("+{} {}", upgrades::Gain(currentLevel_), text);
}

// The visible progress part serves as the memory that an upgrade was running; no time left in the
// record then means it has ended since the panel was drawn.
bool UpgradeScreen::HasSelectedUpgradeEnded() const {
    return upgradeInProgress->IsActive() && !upgrades::SecondsLeft(player_, currentType_);
}

void UpgradeScreen::Arm(Timer& timer, int secondsLeft, int type) {
    // Starting it afresh keeps two timers of one upgrade ticking together.
    timer.object().SetActive(false);
    timer.object().SetActive(true);
    timer.SetSecondsToWait(secondsLeft + kTimerMarginSeconds, type);
}

void UpgradeScreen::TimerComplete() {
    GameSounds::instance->Play_chime_shimmer();
    // Whichever timer this is, the selected type's upgrade may have ended with it.
    if (HasSelectedUpgradeEnded()) {
        ShowInBuyPanel(purchasedMessage);
        MoveOnAfterPurchase();
    } else if (!animatingToNextUpgrade_) {
        // Another type's upgrade may have raised the lowest level, and with it the prices on show.
        UpdateBuyPanel();
    }
    // Comes last because MoveOnAfterPurchase changes the flag that decides whether a cell is
    // highlighted.
    UpdateUpgradeDisplay(true);
}

void UpgradeScreen::MoveOnAfterPurchase() {
    hintArrows[kInstantCompleteHint]->SetActive(false);
    animatingToNextUpgrade_ = true;
    GoToNextUpgradeOption(kNextSelectionSeconds);
}

// Selects the suggested type after the delay, or ends the search when there is none. In that case
// animatingToNextUpgrade_ stays set, which keeps a resume or a late timer from bringing the buy
// panel back.
void UpgradeScreen::GoToNextUpgradeOption(float delay) {
    selecting_.Stop();
    if (const auto type = upgrades::SuggestedType(player_)) {
        selecting_ = Invoke(delay, [this, next = *type] {
            // That type's own upgrade may have ended meanwhile.
            if (upgrades::IsOpen(player_, next))
                SelectUpgrade(next);
            else
                GoToNextUpgradeOption(0);
        });
        return;
    }
    buyPanel->SetActive(false);
    signNewPlayerButton->SetActive(true);
    // Reached each time the page opens for a player with nothing left to suggest, not just after
    // the last purchase.
    AchievementsManager::FullyUpgradedPlayer();
}

}  // namespace dunkora
