#include "core/widgets/MoreToScroll.h"

#include "platform/scene/Object.h"
#include "platform/ui/ScrollView.h"

namespace dunkora {
namespace {

/// Canvas units of the list that may lie beyond an edge before it counts as going on: a spring's last wobble does not.
constexpr float kSlack = 2;

void Show(const Ref<Object>& sign, bool shown) {
    if (sign && sign->IsActiveSelf() != shown) sign->SetActive(shown);
}

}  // namespace

void MoreToScroll::LateUpdate() {
    const float scrolled = view->Offset().y;
    Show(above, scrolled > kSlack);
    Show(below, scrolled < view->Range().y - kSlack);
}

}  // namespace dunkora
