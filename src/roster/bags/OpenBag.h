#pragma once

#include <vector>

#include "platform/render/Drawable.h"
#include "roster/model/BagStock.h"

namespace dunkora {

class Animator;
class BagCard;
class DealsScreen;
class Image;
class TabChanger;
class Text;

/// The page on which the user bursts a bag and turns its cards. Only when all are turned does it offer a way out, and
/// one more bag at a discount.
class OpenBag final : public Component {
public:
    /// The dialog that offers one more bag.
    struct Offer {
        Ref<Object> dialog;
        Ref<Text> heading, title;
        Ref<Image> picture;
        Ref<Text> origPrice, discountPrice;
    };

    Ref<Image> bag;
    /// Has the states "Closed" and "Burst".
    Ref<Animator> anim;
    /// Each lies at the origin of its place on the table.
    std::vector<Ref<BagCard>> cards;
    /// These take the colour of the bag.
    std::vector<Ref<Drawable>> bagFills;
    Ref<Object> openPrompt, collectLabel, confetti;
    /// Holds the close, customize and one-more buttons.
    Ref<Object> exits;
    Ref<Object> buyOneMoreButton;
    Ref<Text> buyOneMoreButtonBagLabel;
    Ref<Image> buyOneMoreButtonBag;
    Offer buyOneMore;
    Ref<DealsScreen> dealsScreen;
    Ref<TabChanger> tabChanger;

    /// Sets the page up with a closed bag, and deals and grants its cards face down. Call it in the frame that took
    /// the bag from stock or paid for it.
    void ShowOpenBagBox(BagStock::Kind kind);
    void BagOnClick();
    void CardFlipped();
    /// Two cards may hold items of one kind, of which only one is worn.
    void ItemWasEquipped();
    void BuyOneMoreOnClick();
    void CloseButtonOnClick();

private:
    void Start() override;
    void FixedUpdate() override;
    BagStock::Kind OfferedKind() const;
    void DealCards();
    void ThrowCards();
    void ShowExits();

    BagStock::Kind kind_ = BagStock::STANDARD;
    bool openedBag_ = false;
    int numFlips_ = 0;
};

}  // namespace dunkora
