/*
 * Shows a rating as icons up to five stars, and above that as a single icon with a number.
 */
#include "roster/players/StarRating.h"

#include <fmt/core.h>

#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

namespace dunkora {

void StarRating::SetStars(float stars) const {
    const bool asNumber = stars > kMaxIcons;
    starIcon->SetActive(asNumber);
    starValue->SetText(Format(stars));
    for (int i = 0; i < kMaxIcons; ++i) {
        // Any fraction fills half an icon: 2.5 gives two whole stars, then 0.5 remaining gives a
        // half, and the last two are hidden.
        const float remaining = stars - static_cast<float>(i);
        starIcons[i]->object().Parent()->SetActive(!asNumber && remaining > 0);
        starIcons[i]->fillAmount = remaining < 1 ? 0.5f : 1;
    }
}

std::string StarRating::Format(float stars) {
    return fmt::format("X {:g}", stars);
}

}  // namespace dunkora
