#pragma once

#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "presentation/look/FigureOrder.h"
#include "presentation/look/PlayerVisual.h"

namespace dunkora {

/// A jointed player, standing on its root's origin and facing +x. Call `visual.SetVisual` to give it a face.
struct Figure {
    /// To the top of the skull, in units, at scale 1. Tall hair adds up to 0.4.
    static constexpr float kHeight = 2.8f;

    /// Holds the visual and the animator. No clip moves or scales it, nor `head` or `ball`.
    Object& root;
    PlayerVisual& visual;
    Animator& animator;
    /// Takes the message "SetFlip".
    Object& rig;
    /// At its usual scale of 1.09.
    Object& head;
    /// Where a ball that the figure holds or dribbles belongs.
    Object& ballTarget;
    /// The figure's own ball, at its usual scale of 0.84. Hidden on the court, where the match draws the ball.
    Object& ball;
};

/// A figure for the court, sorted as "Player" or "Player2". Keep it out of sorting groups, so that the match's ball can
/// pass between its hands.
Figure BuildFigure(Object& parent, std::string_view sortingLayerName = figure_order::kPlayer);

/// A figure with its own ball, which sorts as one piece. On a canvas, scale its root to the units wanted: 100 makes it
/// 280 tall. The trigger "GuiAnim" starts its show.
Figure BuildMenuFigure(Object& parent);

}  // namespace dunkora
