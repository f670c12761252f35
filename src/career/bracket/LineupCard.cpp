/*
 * Shows the active starter or backup of one gender, or the vacant panel when no starter is signed.
 * ShowCorrectPlayer sets the gender that later calls, such as GoToUpgradeScreen, rely on.
 */
#include "career/bracket/LineupCard.h"

#include "core/menu/UpgradeLink.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"
#include "presentation/look/HeadVisual.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/model/Players.h"

namespace dunkora {

int LineupCard::ActiveNum() const {
    return isBackup ? Players::GetActiveBackupNum(female_) : Players::GetActiveStarterNum(female_);
}

void LineupCard::ShowCorrectPlayer(bool female) {
    // Stored first, because ActiveNum reads it on the next line.
    female_ = female;
    // Only a starter can be missing; a backup card always shows its filled side.
    const bool isVacant = !isBackup && ActiveNum() == Players::kNoStarter;
    vacant->SetActive(isVacant);
    filled->SetActive(!isVacant);
    if (isVacant) return;

    const Player player = Players::GetPlayer(isBackup, female, ActiveNum());
    head->SetVisual(player, CharacterSprites::Get(), 0);
    fullName->SetText(player.fullName);
    // The cast drops the fraction, so a total of 71.9 reads 71.
    ability->SetText(std::to_string(static_cast<int>(player.GetStatTotal())));
}

void LineupCard::GoToUpgradeScreen() {
    GoToUpgradeScreenFor(Players::GetPlayer(isBackup, female_, ActiveNum()));
}

}  // namespace dunkora
