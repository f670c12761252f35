#pragma once

namespace dunkora {

class Animator;
class ArenaSkinController;
class Object;
class ShakeEffect;

/// The moving parts of one hoop's picture. Nothing in it is mirrored, so angles and offsets are the world's.
struct HoopPicture {
    /// At the middle of the ring; it never moves.
    Object& root;
    /// Shakes the board, the ring and the net.
    ShakeEffect& shake;
    /// Where the ring meets the board. Turning it tilts the ring and the net.
    Object& ringPivot;
    Object& net;
    /// Answers the triggers "SwishMiddle", "SwishBack" and "Shake".
    Animator& netAnimator;
};

struct Arena {
    ArenaSkinController& skins;
    /// On the right, where the user scores.
    HoopPicture player;
    HoopPicture enemy;
};

/// The pictures of a court and its hoops, bare until a skin is applied. The ring's front and the net are drawn at
/// `figure_order::kHoopFront`, and all else in the layers below.
Arena BuildArena();

/// Fills `parent`, on a canvas, with a view of an arena under a navy veil of the given opacity.
Object& BuildArenaBackdrop(Object& parent, int skinNumber, float veil = 0.55f);

}  // namespace dunkora
