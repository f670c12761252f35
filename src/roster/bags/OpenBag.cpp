/*
 * Runs the opening of one bag, from closed bag to exits. ShowOpenBagBox resets the page and deals
 * the cards while they are hidden, BagOnClick bursts the bag and throws them out, and CardFlipped
 * counts the turned ones until ShowExits can run. The rewards are thus settled before the first
 * tap. kind_ stays set throughout, as it decides what is offered next.
 */
#include "roster/bags/OpenBag.h"

#include <utility>

#include "core/audio/GameSounds.h"
#include "core/dialog/ModalDialog.h"
#include "core/menu/TabChanger.h"
#include "online/model/AchievementsManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/input/Input.h"
#include "platform/text/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "roster/bags/BagCard.h"
#include "roster/bags/BagKinds.h"
#include "roster/bags/CardFace.h"
#include "roster/bags/DealsScreen.h"

namespace dunkora {
namespace {

/// The moment of the "Burst" clip at which the bag gives way.
constexpr float kWindUpSeconds = 0.3f;
constexpr float kThrowSeconds = 0.45f;
constexpr float kGrowSeconds = 1.5f;
constexpr float kThrownScale = 0.25f;
constexpr float kCardScale = 0.95f;
constexpr float kExitsDelay = 1;
constexpr float kExitsFadeSeconds = 0.2f;
constexpr float kPulseScale = 0.95f;
constexpr float kPulseSeconds = 0.25f;

}  // namespace

void OpenBag::Start() {
    Tween::Scale(*buyOneMoreButton, Vec2(kPulseScale), kPulseSeconds).PingPong();
}

void OpenBag::FixedUpdate() {
    // The top bar's back button is hidden here, so the back key takes the way out once the page offers one.
    if (exits->IsActive() && Input::KeyReleased(Key::Escape) && ModalDialog::BackKeyIsFor()) CloseButtonOnClick();
}

// The page is reused, so what an earlier bag left behind is reset: the tap guard, the count of
// turned cards, the clip and the visible parts.
void OpenBag::ShowOpenBagBox(BagStock::Kind kind) {
    kind_ = kind;
    openedBag_ = false;
    numFlips_ = 0;
    bag->sprite = kBagKinds[kind].Picture();
    for (const auto& fill : bagFills) fill->color = kBagKinds[kind].color;
    anim->Play("Closed");

    for (const auto& card : cards) card->object().SetActive(false);
    for (const auto& part : {buyOneMore.dialog, confetti, exits, collectLabel}) part->SetActive(false);
    openPrompt->SetActive(true);
    // In the frame that paid for the bag or took it from stock, so that what it holds is saved with that.
    DealCards();
    AchievementsManager::OpenedBag();
}

void OpenBag::BagOnClick() {
    // The exchange gives back the old value, so a second tap on the same bag does nothing.
    if (std::exchange(openedBag_, true)) return;
    openPrompt->SetActive(false);
    anim->Play("Burst");
    Invoke(kWindUpSeconds, [this] { ThrowCards(); });
    GameSounds::instance->Play_ascend_chime_bright();
    GameSounds::instance->Play_coin_glow_2();
}

// The last card is forced to look for an item if no earlier one did. The |= still deals each card
// once the flag is true, where a short-circuiting || would leave the rest undealt.
void OpenBag::DealCards() {
    bool triedForItem = false;
    for (const auto& card : cards)
        triedForItem |= card->SetCardItem(kind_ == BagStock::PREMIUM, card == cards.back() && !triedForItem);
}

void OpenBag::ThrowCards() {
    collectLabel->SetActive(true);
    confetti->SetActive(true);
    for (const auto& card : cards) {
        Object& thrown = card->object().Scaled(kThrownScale);
        thrown.SetActive(true);
        // Starts the card at the bag; the move to the local origin then brings it to its own
        // place.
        thrown.SetPosition(bag->object().Position());
        Tween::MoveLocal(thrown, {}, kThrowSeconds).With(Ease::OutBack);
        Tween::Scale(thrown, Vec2(kCardScale), kGrowSeconds).With(Ease::OutElastic);
    }
}

void OpenBag::CardFlipped() {
    // With three cards, the first two calls stop here and the third goes on.
    if (++numFlips_ < std::ssize(cards)) return;
    collectLabel->SetActive(false);
    Invoke(kExitsDelay, [this] { ShowExits(); });
}

void OpenBag::ShowExits() {
    const BagKind& offered = kBagKinds[OfferedKind()];
    buyOneMoreButtonBagLabel->SetTerm(Term{offered.titleTerm});
    buyOneMoreButtonBag->sprite = offered.Picture();
    exits->SetActive(true);
    // Transparent but already active, so the back key works from the start of the fade.
    exits->alpha = 0;
    Tween::Fade(*exits, 1, kExitsFadeSeconds);
}

void OpenBag::ItemWasEquipped() {
    for (const auto& card : cards) card->front->ShowWhetherEquipped();
}

BagStock::Kind OpenBag::OfferedKind() const {
    // Daily bags are not sold, so a premium one is offered after them.
    return kind_ == BagStock::DAILY ? BagStock::PREMIUM : kind_;
}

// After a daily bag this offers a premium one at 12 gold instead of 15, and switches the Deals tab
// to match. The prices are printed as they stand, so the kinds offered need prices in gold: a cash
// price is negative.
void OpenBag::BuyOneMoreOnClick() {
    GameSounds::instance->Play_select();
    const BagKind& offered = kBagKinds[OfferedKind()];
    buyOneMore.dialog->SetActive(true);
    buyOneMore.heading->SetTerm(Term{kind_ == BagStock::DAILY ? "BONUS OFFER" : "ONE MORE BAG"});
    buyOneMore.title->SetTerm(Term{offered.titleTerm});
    buyOneMore.picture->sprite = offered.Picture();
    buyOneMore.origPrice->SetText(FormatThousands(offered.price));
    buyOneMore.discountPrice->SetText(FormatThousands(offered.discountedPrice));
    // The dialog buys whatever the Deals tab shows.
    if (kind_ == BagStock::DAILY) dealsScreen->SelectBag(OfferedKind());
}

void OpenBag::CloseButtonOnClick() {
    GameSounds::instance->Play_select();
    tabChanger->SetToTab(tabEnum::Deals);
}

}  // namespace dunkora
