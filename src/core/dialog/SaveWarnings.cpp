#include "core/dialog/SaveWarnings.h"

#include "platform/scene/Object.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"

namespace dunkora {

void SaveWarnings::Start() {
    if (const auto& file = Use<Preferences>().UnreadableSave()) {
        keptAs->SetText(file->string());
        unreadableDialog->SetActive(true);
    }
}

void SaveWarnings::Update() {
    failingBanner->SetActive(Use<Preferences>().IsSavingFailing());
}

}  // namespace dunkora
