#pragma once

#include <optional>

#include "platform/render/Drawable.h"
#include "roster/model/BagStock.h"

namespace dunkora {

class DealBag;
class TabDisplayer;

/// The Deals tab. The kind of bag it shows is the navigation's sub-section, so other screens can choose it.
class DealsScreen final : public Component {
public:
    Ref<TabDisplayer> typeButtons;
    Ref<DealBag> dealBag;
    /// Pops with every selection.
    Ref<Object> offerArea;

    /// Works on a hidden tab too, at once.
    void SelectBag(int num);
    void TypeOnClick(int num);

private:
    void OnEnable() override;
    void ShowPacks(BagStock::Kind num);

    /// Empty while the panel has not caught up with the selection.
    std::optional<int> shownItem_;
    RoutineHandle showing_;
};

}  // namespace dunkora
