/*
 * Deals a bag's reward onto a card, grants it at once, and shows it when the card is turned.
 * Because the user owns the reward before seeing it, the top bar withholds gold and cash from the
 * deal to the turn. `SetCardItem` deals and `BackOnClick` turns and celebrates. Example cards
 * grant nothing and run by themselves: `FixedUpdate` turns them and deals the next.
 */
#include "roster/bags/BagCard.h"

#include <utility>

#include "core/audio/GameSounds.h"
#include "core/menu/TopNavBar.h"
#include "core/model/Currency.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "presentation/effects/CurrencyCollectionAnim.h"
#include "roster/bags/CardFace.h"
#include "roster/bags/CustomItemDisplay.h"
#include "roster/model/CustomItems.h"
#include "roster/model/Supplies.h"

namespace dunkora {
namespace {

using Type = BagReward::Type;

constexpr float kHalfTurnSeconds = 0.15f;
constexpr float kEdgeOnWidth = 0.05f;
constexpr float kCelebrationBeat = 0.1f;
/// From the card's middle, clear of its amount.
constexpr Vec2 kCollectionOffset{90, 110};

constexpr float kExampleTurnSeconds = 0.8f;
constexpr float kExampleLifeSeconds = 5;
constexpr int kExampleItemChance = 75;

}  // namespace

bool BagCard::SetCardItem(bool isPremium, bool forceToBeCustomItem) {
    // A `Turn` still waiting from the last deal would otherwise show the front of the new card
    // without a click.
    StopRoutines();
    isPremiumBag_ = isPremium;
    secShowingExampleCard_ = exampleHeadStart;
    Deal(forceToBeCustomItem);
    return reward_.attemptedKind.has_value();
}

void BagCard::Deal(bool forceToBeCustomItem) {
    // The money of a deal that was never turned is the user's all the same.
    if (!isExampleCard && !flipped_) WithholdMoney(-1);
    // Overwrites the old reward, so its withheld money has to be released before this.
    reward_ = DrawBagReward(*CustomItems::instance, {isPremiumBag_, forceToBeCustomItem, isExampleCard});
    if (reward_.attemptedKind) CustomItemDisplay::CurrentItemType() = *reward_.attemptedKind;
    if (!isExampleCard) Grant();

    flipped_ = false;
    front->Show(reward_, isPremiumBag_);
    front->object().SetActive(false);
    back->SetActive(true);
    // Widens the body again after `ShowNewExample` has narrowed it to its edge.
    ScaleBody(1);
}

void BagCard::Grant() {
    switch (reward_.type) {
        case Type::Gold: Currency::AddGold(reward_.amount, "bag"); break;
        case Type::Cash: Currency::AddCash(reward_.amount, "bag"); break;
        case Type::Supply: Supplies::AddItem(reward_.supply, reward_.amount); break;
        case Type::Item: reward_.item->Claim(); break;
    }
    WithholdMoney(1);
}

// A `sign` of 1 holds money back and -1 releases it: 50 gold gives `Withhold(50, 0)` at the deal
// and `Withhold(-50, 0)` at the turn or, if it is never turned, at the next deal. Supplies and
// items give zeros.
void BagCard::WithholdMoney(int sign) const {
    const int gold = reward_.type == Type::Gold ? reward_.amount : 0;
    const int cash = reward_.type == Type::Cash ? reward_.amount : 0;
    if (topNavBar) topNavBar->Withhold(sign * gold, sign * cash);
}

void BagCard::BackOnClick() {
    // Sets the flag and reads its old value in one step, so a turned card ignores more clicks and
    // its money is released once. `FixedUpdate` relies on this too, as it calls here on each tick
    // between 0.8 and 5 seconds.
    if (std::exchange(flipped_, true)) return;
    StartRoutine(Turn());
    if (isExampleCard) return;

    GameSounds::instance->Play_tap();
    onFlipped();
    // Released before `Celebrate`, which refreshes the bar's figure two beats, or 0.2 seconds,
    // later.
    WithholdMoney(-1);
    StartRoutine(Celebrate());
}

void BagCard::ScaleBody(float width) const {
    Tween::Scale(*body, {width, 1}, kHalfTurnSeconds).With(Ease::InOutQuad);
}

Routine BagCard::Turn() {
    ScaleBody(kEdgeOnWidth);
    // Waits as long as the tween runs, so the faces swap when the body is at a twentieth of its
    // width and the change hardly shows.
    co_await Seconds(kHalfTurnSeconds);
    back->SetActive(false);
    front->object().SetActive(true);
    ScaleBody(1);
}

Routine BagCard::Celebrate() {
    co_await Seconds(kCelebrationBeat);
    if (reward_.IsJackpot()) GameSounds::instance->Play_coin_glow_2();
    co_await Seconds(kCelebrationBeat);
    switch (reward_.type) {
        case Type::Gold:
            SendToTopBar(goldCollection, topNavBar->goldIcon);
            topNavBar->UpdateGoldDisplay();
            break;
        case Type::Cash:
            SendToTopBar(cashCollection, topNavBar->cashIcon);
            topNavBar->UpdateCashDisplay();
            break;
        case Type::Supply: GameSounds::instance->Play_thump_on_floor_2(); break;
        case Type::Item: break;
    }
}

void BagCard::SendToTopBar(const Template& collection, Ref<Object> icon) const {
    Object& coins = Scene::Instantiate(collection, {}, &topNavBar->object());
    coins.SetPosition(object().Position() + kCollectionOffset);
    coins.Get<CurrencyCollectionAnim>()->destination = std::move(icon);
}

void BagCard::FixedUpdate() {
    if (!isExampleCard) return;
    secShowingExampleCard_ += Time::Delta();
    // The longer time is tested first, since whatever exceeds 5 also exceeds 0.8. A head start of
    // 0.5 makes a card's first turn come after 0.3 seconds.
    if (secShowingExampleCard_ > kExampleLifeSeconds)
        StartRoutine(ShowNewExample());
    else if (secShowingExampleCard_ > kExampleTurnSeconds)
        BackOnClick();
}

Routine BagCard::ShowNewExample() {
    // Reset before the wait, or each tick of the half turn would start another new example.
    secShowingExampleCard_ = 0;
    ScaleBody(kEdgeOnWidth);
    co_await Seconds(kHalfTurnSeconds);
    Deal(Random::Chance(kExampleItemChance));
}

}  // namespace dunkora
