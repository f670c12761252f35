/*
 * Links gold granted by ads to the next spend, through two pending amounts that live in per-launch
 * state and not in the preferences. AddedGold fills them and SpentGold empties them, sending at
 * most one event.
 */
#include "ads/model/ConversionTracker.h"

#include <utility>

#include "core/model/FlurryAnalytics.h"
#include "platform/scene/Services.h"

namespace dunkora {
namespace {

constexpr int kLargeOfferWallGold = 100;

/// The latest grant of each source that no spend has followed yet.
struct UnspentAdGold {
    int offerwallGoldAmount = 0;
    int rewVidGoldAmount = 0;
};

}  // namespace

void ConversionTracker::AddedGold(int amount, std::string_view source) {
    auto& unspent = PerLaunch<UnspentAdGold>();
    // A new grant replaces the pending one from the same source and is not added to it: 30 and
    // then 120 leave 120. Other sources change nothing.
    if (source == kOfferWallSource) unspent.offerwallGoldAmount = amount;
    if (source == kRewardedVideoSource) unspent.rewVidGoldAmount = amount;
}

void ConversionTracker::SpentGold(int spentAmount, std::string_view itemType) {
    const auto report = [&](std::string_view event, int received) {
        FlurryAnalytics::LogEvent(event,
                                  {{"itemType", itemType}, {"spentAmount", spentAmount}, {"goldReceived", received}});
    };
    // Both amounts are taken and cleared in one step, so a second spend without a new grant
    // reports nothing.
    const auto [offerWall, video] = std::exchange(PerLaunch<UnspentAdGold>(), {});
    // The offer wall goes first: with 100 from it and 5 from a video pending, the event is
    // SPENT_LARGE_OFFERWALL_GOLD with goldReceived 100.
    if (offerWall > 0) {
        report(offerWall < kLargeOfferWallGold ? "SPENT_OFFERWALL_GOLD" : "SPENT_LARGE_OFFERWALL_GOLD", offerWall);
    } else if (video > 0) {
        report("SPENT_REWVID_GOLD", video);
    }
}

}  // namespace dunkora
