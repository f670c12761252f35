#include "core/dialog/ModalDialog.h"

#include <utility>

#include "platform/scene/Object.h"
#include "platform/scene/Services.h"

namespace dunkora {
namespace {

struct OpenDialogs {
    std::vector<Ref<ModalDialog>> dialogs;
    std::vector<Ref<Object>> hidden;
};

void ToggleObjects(const std::vector<Ref<Object>>& objects, bool show) {
    for (const auto& object : objects)
        if (object) object->SetActive(show);
}

}  // namespace

int ModalDialog::NumModalsShowing() {
    auto& dialogs = PerLaunch<OpenDialogs>().dialogs;
    std::erase_if(dialogs, [](const auto& dialog) { return !dialog; });
    return static_cast<int>(dialogs.size());
}

void ModalDialog::OnEnable() {
    auto& open = PerLaunch<OpenDialogs>();
    open.dialogs.emplace_back(this);
    for (const auto& object : objectsToHideWhenShown)
        if (object && object->IsActiveSelf()) open.hidden.push_back(object);
    ToggleObjects(objectsToHideWhenShown, false);
    if (NumModalsShowing() > 1) ToggleObjects(inModalObjectsToHideWhenShown, false);
}

void ModalDialog::OnDisable() {
    auto& open = PerLaunch<OpenDialogs>();
    std::erase(open.dialogs, Ref<ModalDialog>(this));
    if (NumModalsShowing() == 0) ToggleObjects(std::exchange(open.hidden, {}), true);
    ToggleObjects(inModalObjectsToHideWhenShown, true);
}

}  // namespace dunkora
