#pragma once

namespace dunkora {

class PlayerVisual;

/// What a player who is not on the user's roster wears. Colours are entries of `CharacterSprites::clothingColors`.
struct Uniform {
    int graphic;
    int graphicColor;
    int jersey;
    int armband;
    int pants;
};

/// Gives `visual` one of the opponents' faces, and `uniform`.
void Dress(PlayerVisual& visual, int look, bool female, const Uniform& uniform, int arenaNum);
/// In a game between two people, side 0 (on the left) plays in green and side 1 in pink.
void DressForTwoPlayers(PlayerVisual& visual, int side, int arenaNum);

/// The computer's player, as he or she looks both before the match and in it.
struct OpponentLook {
    /// Any number; each gives a team of its own.
    int computerNum = 0;
    bool female = false;
    /// The team's backup, who plays the second half.
    bool isBackup = false;
    bool inScrimmage = false;

    void Dress(PlayerVisual& visual, int arenaNum) const;
};

}  // namespace dunkora
