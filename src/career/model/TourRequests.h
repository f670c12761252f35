#pragma once

#include "platform/scene/Services.h"

namespace dunkora {

/// What other scenes ask of the bracket screen's next opening. It clears each request as it carries it out.
struct TourRequests {
    bool showLeaderboardPanel = false;  ///< After a live-event game.
    bool showCashAnim = false;          ///< After a tournament game that paid cash.
    bool showGoldAnim = false;          ///< After a prize of gold.
};

inline TourRequests& PendingTourRequests() {
    return PerLaunch<TourRequests>();
}

}  // namespace dunkora
