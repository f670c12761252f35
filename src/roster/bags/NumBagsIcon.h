#pragma once

#include <optional>

#include "core/model/Saturating.h"
#include "core/widgets/CountBadges.h"
#include "roster/model/BagStock.h"

namespace dunkora {

/// Counts the bags that wait to be opened.
class NumBagsIcon final : public CountBadge {
public:
    explicit NumBagsIcon(std::optional<BagStock::Kind> only = {}) : kind(only) {}

    /// Without one, all kinds count.
    std::optional<BagStock::Kind> kind;

private:
    int Count() const override {
        if (kind) return BagStock::GetNumBags(*kind);
        return SaturatingAdd(SaturatingAdd(BagStock::GetNumStandardBags(), BagStock::GetNumPremiumBags()),
                             BagStock::GetNumDailyBags());
    }
};

}  // namespace dunkora
