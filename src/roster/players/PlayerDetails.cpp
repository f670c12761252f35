/*
 * Fills a panel from one roster character and picks the controls that suit it. SetPlayer is the
 * centre: it puts a new record in player_, writes the texts, stats and buttons, and then draws the
 * figure at once or after a short blank. ShowCorrectPlayer leads there with the active number, or
 * to the empty state. The two list flags select the record and the active number, so they must be
 * set before either call.
 */
#include "roster/players/PlayerDetails.h"

#include <cstdlib>

#include "core/audio/GameSounds.h"
#include "core/menu/UpgradeLink.h"
#include "core/model/SessionVars.h"
#include "core/model/Stats.h"
#include "core/widgets/LockedButton.h"
#include "match/flow/GameRoster.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/text/Strings.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "presentation/look/PlayerVisual.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/model/CustomItems.h"
#include "roster/players/PlayerStatsDisplay.h"
#include "roster/players/PlayerVisualCustomizer.h"
#include "roster/players/StarRating.h"

namespace dunkora {
namespace {

constexpr float kFlickerSeconds = 0.05f;
// The head's and the ball's scale are these less the body's growth, so that they stay about the same size.
constexpr float kHeadAndBodyScale = 2.09f;
constexpr float kBallAndBodyScale = 1.84f;

// Skips a reference that is not set, so callers can name optional parts without a check of their
// own.
void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Write(const Ref<Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

void PlayerDetails::OnEnable() {
    if (autoShowCorrectPlayer) ShowCorrectPlayer();
}

int PlayerDetails::ActiveNum() const {
    return showingBackups ? Players::GetActiveBackupNum(showingFemales) : Players::GetActiveStarterNum(showingFemales);
}

void PlayerDetails::ShowCorrectPlayer() {
    if (!object().IsActive()) return;
    // Tested before SetPlayer, because Players::GetPlayer turns kNoStarter into the men's number
    // 1, and the panel would show that character instead of its empty state.
    const bool empty = !showingBackups && ActiveNum() == Players::kNoStarter;
    SetToEmpty(empty);
    if (!empty) SetPlayer(ActiveNum());
}

void PlayerDetails::SetToEmpty(bool empty) {
    for (const auto& item : guiItems) Show(item, !empty);
    Show(playersButton, empty);
}

void PlayerDetails::SetPlayerAndGender(int num, bool isFemale) {
    // Set first, since SetPlayer reads the flag to choose the list.
    showingFemales = isFemale;
    SetPlayer(num);
}

void PlayerDetails::SetPlayer(int num) {
    player_ = Players::GetPlayer(showingBackups, showingFemales, num);
    ShowName();
    if (stars) stars->SetStars(player_.GetStarValue());
    Write(bballValue, std::to_string(RoundHalfEven(player_.GetStatTotal())));
    Write(bballMaxValue, "/" + std::to_string(RoundHalfEven(player_.GetStatMaxTotal())));
    // The sign tells the currency: a goldPrice of -5200 is a cash price and is written to
    // priceCash without its minus, while 0 or more goes to price.
    Write(player_.goldPrice < 0 ? priceCash : price, FormatThousands(std::abs(player_.goldPrice)));
    if (playerStatsDisplay) playerStatsDisplay->UpdateDisplay(player_);
    ShowButtons();

    // A panel without a figure ends here. One with a figure also needs its animator, head and
    // ball, which the code below uses unchecked.
    if (!playerVisual) return;
    if (flicker_) {
        playerVisual->object().SetActive(false);
        // The figure is drawn from player_ as it is when the delay ends, so after two quick
        // changes both calls draw the latest character.
        Invoke(kFlickerSeconds, [this] { ShowFigure(); });
    } else {
        ShowFigure();
    }
}

void PlayerDetails::ShowName() {
    Write(fullName, player_.fullName);
    if (fullNameInputField) fullNameInputField->SetValue(player_.fullName);
}

void PlayerDetails::ShowButtons() {
    const bool active = player_.num == ActiveNum();
    // The active character counts as signed whatever IsOwned says, so it is not offered for sale.
    const bool signedUp = active || player_.IsOwned();
    Show(activeLabel, active);
    Show(activateButton, signedUp && !active);
    Show(customizeButton, signedUp);
    // Training stays hidden until the user has won a match.
    Show(upgradeButton, signedUp && Stats::GetNumWins() > 0);
    Show(buyButton, !signedUp && player_.goldPrice >= 0);
    Show(buyButtonCash, !signedUp && player_.goldPrice < 0);
    if (lockedButton) {
        // The lock tests its gate as it is activated.
        lockedButton->object().SetActive(false);
        lockedButton->minXP = player_.reqXP;
        lockedButton->object().SetActive(!signedUp);
    }
}

// Both ways of SetPlayer end here, and the delayed one has hidden the object, so it is switched on
// again.
void PlayerDetails::ShowFigure() {
    playerVisual->object().SetActive(true);
    playerVisualAnim->SetTrigger("GuiAnim");
    playerVisual->SetVisual(player_, CharacterSprites::Get(), *CustomItems::instance, 0);
    SetScale(player_.GetStatByNum(Players::SIZE));
    // Set only once a figure has been drawn, so the first character appears without a blank and
    // later ones blink if the panel asks for it.
    flicker_ = flickerWhenSettingCharacter;
}

void PlayerDetails::SetScale(float sizeStat) {
    // Squared, so that differences in size show more plainly than on the court. The figure grows from its feet.
    const float courtScale = GameRoster::GetScaleFromSizeStat(static_cast<int>(sizeStat));
    // A court scale of 1.1 gives a growth of 1.21, a head scale of 0.88 and a ball scale of 0.63.
    // Growth must stay below 1.84, or the ball's scale reaches zero or turns negative.
    const float growth = courtScale * courtScale;
    playerVisualAnim->object().SetLocalScale(growth * defaultScale);
    playerVisualHead->SetLocalScale(kHeadAndBodyScale - growth);
    playerVisualBall->SetLocalScale(kBallAndBodyScale - growth);
}

void PlayerDetails::ShowCustomizeBoxForThisPlayer(bool isNewPlayer) {
    customizePlayerBox->Open(player_, isNewPlayer);
}

void PlayerDetails::SavePlayerName() {
    const std::string name(Trim(fullNameInputField->Value()));
    if (name != player_.fullName) player_.SetName(name);
    // Runs even when nothing was saved, so that spaces typed around the name vanish from the
    // field.
    ShowName();
}

void PlayerDetails::GoToUpgradeScreenForThisPlayer() {
    GoToUpgradeScreenFor(player_);
}

}  // namespace dunkora
