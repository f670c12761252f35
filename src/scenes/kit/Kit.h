#pragma once

// The whole kit. Every builder takes the parent first, gives its widget a usable size in the parent's middle, and
// returns a handle (see Widget.h) to place and wire:
//
//     auto box = kit::Dialog(canvas, "ExitBox", Term{"QUIT THE GAME?"});
//     auto row = kit::ButtonRow(box);
//     kit::Secondary(row, Term{"NO"}, kit::Close(box));
//     kit::Primary(row, Term{"YES"}, Bind(box.Add<ExitBox>(), &ExitBox::ExitGame));

#include "scenes/kit/Buttons.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Dialogs.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Markers.h"
#include "scenes/kit/Rewards.h"
#include "scenes/kit/Surfaces.h"
#include "scenes/kit/Theme.h"
