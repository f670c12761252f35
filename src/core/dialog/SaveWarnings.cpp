/*
 * Checks for an unreadable save once at start, then polls the state of writing in every frame, so
 * the banner follows a failure and its recovery by itself.
 */
#include "core/dialog/SaveWarnings.h"

#include "platform/scene/Object.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

const char* TermFor(WriteTrouble trouble) {
    switch (trouble) {
        case WriteTrouble::NoAccess: return "SAVING FAILED NO ACCESS";
        case WriteTrouble::TooManyFiles: return "SAVING FAILED TOO MANY FILES";
        case WriteTrouble::Other: return "SAVING FAILED ERROR";
        default: return "SAVING FAILED";
    }
}

}  // namespace

void SaveWarnings::Start() {
    if (const auto& file = Use<Preferences>().UnreadableSave()) {
        keptAs->SetText(file->string());
        unreadableDialog->SetActive(true);
    }
}

void SaveWarnings::Update() {
    const WriteTrouble trouble = Use<Preferences>().SavingTrouble();
    // The label is touched only when its cause changes, not in every frame. After a recovery it
    // keeps the old term, hidden with the banner.
    if (trouble != WriteTrouble::None && failingText->TermKey() != TermFor(trouble)) {
        failingText->SetTerm(Term{TermFor(trouble)});
    }
    failingBanner->SetActive(trouble != WriteTrouble::None);
}

}  // namespace dunkora
