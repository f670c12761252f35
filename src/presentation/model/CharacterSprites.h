#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace dunkora {

/// One character's head, back to front, and the colours it is born with. Either layer of hair may be empty.
struct Look {
    Sprite hairBehind, head, headOutline, mouth, face, hair, eyes, nose, brows;
    Color skinTone, headColor, mouthColor, hairColor, eyesColor, browsColor;
};

/// Every sprite and colour that characters, balls and custom items are drawn from, read from assets/data/looks.json.
/// One copy lives for the whole launch, on the object named "CharacterSprites".
class CharacterSprites : public Component {
public:
    enum Hat { kEverydayHat, kHolidayHat };

    static inline Ref<CharacterSprites> instance;
    /// The launch's copy, its tables read on first use: the start-up screen shows no one, and reading them, with some
    /// ninety pictures, takes longer than the rest of its first frame.
    static const CharacterSprites& Get() { return instance->Read(); }
    /// This copy, its tables read if they have not been.
    const CharacterSprites& Read();

    /// The look groups, indexed by a player's `num`: the roster's starters and backups, then the computer's players.
    std::vector<Look> p1, p1Female, p1Backup, p1BackupFemale, p2, p2Female;
    std::vector<Sprite> hats;
    /// The user's choices. Entry 0 stands for "no custom colour" and is never drawn; brows share the hair's palette.
    std::vector<Color> customSkinTones, customHairColors, customEyesColors;

    Sprite jersey, jerseyFemale;
    std::vector<Sprite> jerseyGraphics;
    std::vector<Sprite> ballFills;
    /// In families of five shades.
    std::vector<Color> clothingColors;

    /// These wrap any number into their table. The computer has no backups of its own.
    const Look& GetLook(bool isP2, bool isBackup, bool isFemale, int num) const;
    Color ClothingColor(int num) const;
    const Sprite& JerseyGraphic(int num) const;
    const Sprite& BallFill(int num) const;

private:
    void Awake() override;

    bool read_ = false;
};

}  // namespace dunkora
