#pragma once

#include "platform/render/Drawable.h"

namespace dunkora {

class HeadVisual;
class Player;
class Text;

/// A character's button in a roster list: head, name, rating, and whether the character plays, is owned or is for sale.
class PlayerTab final : public Component {
public:
    Ref<Drawable> image;
    Ref<HeadVisual> headVisual;
    Ref<Text> playerName, starValue, bballValue;
    /// Exactly one of these is shown.
    Ref<Object> activeMark, ownedMark, lockedMark, goldMark, cashMark;
    Ref<Text> requiredLevel, goldPrice, cashPrice;

    void Show(const Player& player, bool active) const;
};

}  // namespace dunkora
