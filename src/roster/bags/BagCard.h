#pragma once

#include <functional>

#include "platform/render/Drawable.h"
#include "platform/scene/Scene.h"
#include "roster/model/BagDraw.h"

namespace dunkora {

class CardFace;
class TopNavBar;

/// A two-sided card of a supply bag. A real one grants what it holds as it is dealt, in the same write as the bag's
/// price, so that nothing paid for is lost if the game ends before the user has turned it; the top bar shows its money
/// only once it is turned. An example turns and deals itself over and over, and grants nothing.
class BagCard final : public Component {
public:
    bool isExampleCard = false;
    /// Seconds that an example skips of its first round, so that a row of them turns one by one.
    float exampleHeadStart = 0;

    /// Holds both sides, and is squashed to turn the card.
    Ref<Object> body;
    Ref<Object> back;
    Ref<CardFace> front;

    // Of a real card.
    Ref<TopNavBar> topNavBar;
    Template goldCollection, cashCollection;
    std::function<void()> onFlipped;

    /// Deals the card face down. Returns whether the draw looked for an item.
    bool SetCardItem(bool isPremium, bool forceToBeCustomItem);
    /// Turns the card, once for each deal.
    void BackOnClick();
    /// What the card holds, face up or not.
    const BagReward& Reward() const { return reward_; }

private:
    void FixedUpdate() override;
    void Deal(bool forceToBeCustomItem);
    void Grant();
    /// Hides the card's money from the top bar, or with a sign of -1 shows it again.
    void WithholdMoney(int sign) const;
    void ScaleBody(float width) const;
    void SendToTopBar(const Template& collection, Ref<Object> icon) const;
    Routine Turn();
    Routine Celebrate();
    Routine ShowNewExample();

    BagReward reward_;
    bool isPremiumBag_ = false;
    bool flipped_ = false;
    float secShowingExampleCard_ = 0;
};

}  // namespace dunkora
