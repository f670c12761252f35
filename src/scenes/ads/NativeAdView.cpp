/*
 * Lays out an ad view in one of two sizes and stores its text, star and button parts in a
 * NativeAdHolder, with the texts left empty.
 */
#include "ads/native/NativeAdHolder.h"
#include "scenes/ads/AdScreens.h"
#include "scenes/kit/Kit.h"

namespace dunkora {

NativeAdHolder& BuildNativeAdView(Object& parent, bool small) {
    constexpr int kStars = 5;
    const Vec2 size = small ? Vec2{520, 150} : Vec2{560, 300};
    auto well = kit::Well(parent, "NativeAd").Sized(size);
    auto& holder = well.object().Add<NativeAdHolder>();

    Object& icon = well.object().AddChild("Icon").Sized({96, 96}).Anchored(Anchor::TopLeft, {kit::kGap, -kit::kGap});
    icon.Add<Box>(kit::kCard, 18);
    // Leaves one gap before the 96-unit icon and one after it, so the headline, advertiser and
    // stars line up to its right.
    const float textLeft = 96 + 2 * kit::kGap;
    holder.headlineText = kit::Label(well, "", kit::kStrong).Anchored(Anchor::TopLeft, {textLeft, -kit::kGap});
    holder.advertiserText = kit::Label(well, "", kit::kCaption).Anchored(Anchor::TopLeft, {textLeft, -50});
    auto stars = kit::Row(well, 2).Anchored(Anchor::TopLeft, {textLeft, -80});
    for (int i = 0; i < kStars; ++i) holder.stars.emplace_back(kit::Icon(stars, "star", 24).object());

    auto action = kit::Secondary(well, "").Named("CallToActionButton").Sized(kit::kSmallButtonSize);
    action.Anchored(Anchor::BottomRight, {-kit::kGap, kit::kGap});
    holder.callToActionButton = action.object();
    holder.callToActionText = action.label;
    holder.priceText = kit::Label(well, "", kit::kCaption).Anchored(Anchor::BottomLeft, {kit::kGap, kit::kGap});
    // The small view has no room for a body, so its bodyText stays unset and code that uses the
    // holder must allow for that.
    if (!small)
        holder.bodyText = kit::Paragraph(well, "", size.x - 2 * kit::kGap).Anchored(Anchor::Left, {kit::kGap, -10});
    return holder;
}

}  // namespace dunkora
