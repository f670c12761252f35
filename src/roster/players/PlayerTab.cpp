/*
 * Fills a roster button from a character's record, then shows the one mark that fits its state.
 * The caller says whether the character is active; ownership, level and price are looked up here.
 */
#include "roster/players/PlayerTab.h"

#include <cstdlib>

#include "core/model/Currency.h"
#include "platform/scene/Object.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"
#include "presentation/look/HeadVisual.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/model/Player.h"
#include "roster/players/StarRating.h"

namespace dunkora {

void PlayerTab::Show(const Player& player, bool active) const {
    headVisual->SetVisual(player, CharacterSprites::Get(), 0);
    playerName->SetText(player.fullName);
    starValue->SetText(StarRating::Format(player.GetStarValue()));
    bballValue->SetText(std::to_string(RoundHalfEven(player.GetStatTotal())));

    const int level = Currency::GetXpLevelForXp(player.reqXP);
    // A negative price is in cash; zero or more is in gold.
    const bool forCash = player.goldPrice < 0;
    requiredLevel->SetText(std::to_string(level));
    (forCash ? cashPrice : goldPrice)->SetText(FormatThousands(std::abs(player.goldPrice)));

    // The tests rank the marks: active, then owned, then locked, then the currency. An unowned
    // character priced at -3000 that needs level 6 shows the padlock mark at level 4 and the cash
    // mark at level 6.
    const bool forSale = !active && !player.IsOwned();
    const bool locked = Currency::GetCurrentXpLevel() < level;
    activeMark->SetActive(active);
    ownedMark->SetActive(!active && !forSale);
    lockedMark->SetActive(forSale && locked);
    goldMark->SetActive(forSale && !locked && !forCash);
    cashMark->SetActive(forSale && !locked && forCash);
}

}  // namespace dunkora
