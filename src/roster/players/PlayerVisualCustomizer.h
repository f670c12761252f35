#pragma once

#include <array>

#include "platform/render/Drawable.h"

namespace dunkora {

class Player;
class PlayerDetails;
class Text;

/// The box in which the user recolours a character. The choices live only here until they are saved.
class PlayerVisualCustomizer final : public Component {
public:
    enum Feature { kSkin, kHair, kBrows, kEyes, kNumFeatures };

    /// The box's own panel, with the figure that is recoloured.
    Ref<PlayerDetails> playerDetails;
    Ref<Text> heading;
    /// By feature; each takes the colour chosen.
    std::array<Ref<Drawable>, kNumFeatures> swatches;

    /// Shows the box, starting from the colours that `player` has now.
    void Open(const Player& player, bool isNewPlayer);

    void NextSkinTone(bool goBack) { NextColor(kSkin, goBack); }
    void NextHairColor(bool goBack) { NextColor(kHair, goBack); }
    void NextBrowsColor(bool goBack) { NextColor(kBrows, goBack); }
    void NextEyesColor(bool goBack) { NextColor(kEyes, goBack); }
    void Randomize();
    /// Back to the character's own colours, without saving.
    void Reset();
    /// Stores the colours and closes the box.
    void SaveChanges();

private:
    void NextColor(Feature feature, bool goBack);
    Routine SpinColors();
    void Redraw() const;

    /// By feature: places in the custom palettes, with 0 for the character's own colour.
    std::array<int, kNumFeatures> colorNums_{};
    RoutineHandle spinning_;
};

}  // namespace dunkora
