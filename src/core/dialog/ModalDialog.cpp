/*
 * Keeps one list per launch of the open dialogs, in opening order, and another of the objects they
 * hid. Opening and closing a dialog update both lists, and BackKeyIsFor reads the first to decide
 * who may act on the key.
 */
#include "core/dialog/ModalDialog.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "platform/scene/Services.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

struct OpenDialogs {
    std::vector<Ref<ModalDialog>> dialogs;
    std::vector<Ref<Object>> hidden;
    /// The frame in which the back key last opened or closed a dialog, while that press lasts.
    std::optional<long> backKeySpentIn;
};

void NoteBackKey(OpenDialogs& open) {
    if (Input::KeyHeld(Key::Escape) || Input::KeyPressed(Key::Escape) || Input::KeyReleased(Key::Escape))
        open.backKeySpentIn = Time::FrameCount();
}

void ToggleObjects(const std::vector<Ref<Object>>& objects, bool show) {
    for (const auto& object : objects)
        if (object) object->SetActive(show);
}

}  // namespace

int ModalDialog::NumModalsShowing() {
    auto& dialogs = PerLaunch<OpenDialogs>().dialogs;
    // Drops references whose dialog is gone. BackKeyIsFor calls this before it dereferences the
    // entries, and relies on that.
    std::erase_if(dialogs, [](const auto& dialog) { return !dialog; });
    return static_cast<int>(dialogs.size());
}

bool ModalDialog::BackKeyIsFor(const ModalDialog* dialog) {
    auto& open = PerLaunch<OpenDialogs>();
    // Only a press in a later frame frees the key. If a release in frame 14 closes a dialog, the
    // screen behind is refused in frame 14, and a new press in frame 50 is accepted.
    if (open.backKeySpentIn && Input::KeyPressed(Key::Escape) && *open.backKeySpentIn != Time::FrameCount())
        open.backKeySpentIn.reset();
    if (open.backKeySpentIn) return false;
    if (NumModalsShowing() == 0) return !dialog;
    if (!dialog) return std::ranges::none_of(open.dialogs, [](const auto& shown) { return shown->takesBackKey; });
    return open.dialogs.back().Get() == dialog;
}

void ModalDialog::OnEnable() {
    auto& open = PerLaunch<OpenDialogs>();
    if (takesBackKey) NoteBackKey(open);
    open.dialogs.emplace_back(this);
    // Only objects that are active now are recorded, and before they are hidden; one that was
    // already off must not be switched on at the end.
    for (const auto& object : objectsToHideWhenShown)
        if (object && object->IsActiveSelf()) open.hidden.push_back(object);
    ToggleObjects(objectsToHideWhenShown, false);
    if (NumModalsShowing() > 1) ToggleObjects(inModalObjectsToHideWhenShown, false);
}

void ModalDialog::OnDisable() {
    auto& open = PerLaunch<OpenDialogs>();
    std::erase(open.dialogs, Ref<ModalDialog>(this));
    if (takesBackKey) NoteBackKey(open);
    // The dialog has left the list by now, so 0 means that it was the last. The exchange leaves
    // the record empty for the next opening.
    if (NumModalsShowing() == 0) ToggleObjects(std::exchange(open.hidden, {}), true);
    ToggleObjects(inModalObjectsToHideWhenShown, true);
}

}  // namespace dunkora
