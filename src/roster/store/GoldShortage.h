#pragma once

namespace dunkora {

/// What every screen does when a gold price cannot be paid: opens the get-gold box and tells the ad networks.
void OfferMoreGold();

}  // namespace dunkora
