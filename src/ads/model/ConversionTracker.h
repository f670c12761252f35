#pragma once

#include <string_view>

namespace dunkora {

/// Reports what gold earned from ads is spent on: the first spend after such a grant sends an analytics event.
class ConversionTracker {
public:
    static constexpr std::string_view kOfferWallSource = "offerwall";
    static constexpr std::string_view kRewardedVideoSource = "rewVid";

    static void AddedGold(int amount, std::string_view source);
    static void SpentGold(int spentAmount, std::string_view itemType);
};

}  // namespace dunkora
