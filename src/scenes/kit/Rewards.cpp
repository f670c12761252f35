/*
 * Makes the pictures for rewards: single coins that fly to a destination, and a template for a
 * glowing heap. Both sort at `kRewardOrder`, far above the orders that dialogs count up from 1000.
 */
#include "scenes/kit/Rewards.h"

#include "platform/animation/Tween.h"
#include "presentation/effects/CurrencyCollectionAnim.h"
#include "scenes/kit/Surfaces.h"

namespace dunkora::kit {
namespace {

/// In front of everything, dialogs included.
constexpr int kRewardOrder = 1'000'000;
constexpr float kCoinSize = 60;
constexpr float kHeapPopSeconds = 0.35f;
constexpr Vec2 kHeap[] = {{-24, -8}, {24, -12}, {0, 14}};

}  // namespace

std::vector<Ref<CurrencyAnim>> FlyingCoins(Object& parent, std::string_view icon, int count, Object& destination) {
    std::vector<Ref<CurrencyAnim>> coins;
    for (int i = 0; i < count; ++i) {
        auto picture = Icon(parent, icon, kCoinSize).Named("Coin");
        picture->sortingOrder = kRewardOrder;
        auto& coin = picture.Add<CurrencyAnim>();
        coin.img = picture;
        coin.destination = destination;
        // Numbers the coins from 0, which tells them apart in the sequence.
        coin.num = i;
        coins.emplace_back(coin);
    }
    return coins;
}

Template CollectedReward(std::string icon) {
    // The template owns its copy of the icon's name, so it can be run long after this call
    // returns.
    return [icon = std::move(icon)](Object& root) {
        root.name = "CollectedReward";
        root.Add<SortingGroup>().sortingOrder = kRewardOrder;
        root.Add<CurrencyCollectionAnim>();
        // The glow is 180 wide and the three coins span 108, so it shows all round them.
        Glow(root, 3 * kCoinSize, kWhite.WithAlpha(0.8f));
        for (const Vec2& place : kHeap) Icon(root, icon, kCoinSize).At(place);
        Tween::Scale(root.Scaled(0), {1, 1}, kHeapPopSeconds).With(Ease::OutBack);
    };
}

}  // namespace dunkora::kit
