#pragma once

namespace dunkora {

class Studio;

/// The roster as whole figures, every look as a menu head, and the holiday hat.
void DrawLookSheets(Studio& studio);
/// The jersey graphics, the clothing palette, and a sample of each kind of item as its card shows it.
void DrawItemSheets(Studio& studio);
/// Each of the figure's clips as a strip.
void DrawAnimationSheets(Studio& studio);
/// Every arena skin, and the decorations of each holiday.
void DrawArenaSheets(Studio& studio);
/// Every widget of the interface kit.
void DrawKitSheets(Studio& studio);

}  // namespace dunkora
