#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Button.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Plate.h"

namespace dunkora::kit {

// Buttons make no sound: the component that a button calls plays its own.

struct TileWidget : Handle<TileWidget, Button> {
    Plate& plate;
    /// Sinks with a press; put the content here.
    Object& face;
};

/// A card that can be pressed.
TileWidget Tile(Object& parent, std::string name, Action action, Color color = kCard);

/// Its content grows and shrinks with whatever size the button is given.
struct ButtonWidget : Handle<ButtonWidget, Button> {
    Plate& plate;
    /// The row of icons and labels.
    Object& content;
    Text& label;

    /// Before the label.
    ButtonWidget WithIcon(std::string_view icon) const;
    /// Adds an icon and a number after the label, and returns the number.
    Text& AddPrice(std::string_view icon, const Words& price = {}) const;
};

ButtonWidget TextButton(Object& parent, const Words& words, Color color, Action action);
/// Gives a set of buttons one size of content, the smallest that any of them needs, so that they read as a set.
/// `holder` keeps the rule, and should outlive none of the buttons.
void ShareContentSize(Object& holder, const std::vector<ButtonWidget>& buttons);
/// Orange: the one main action of a screen.
ButtonWidget Primary(Object& parent, const Words& words, Action action = {});
/// Light blue: any other action.
ButtonWidget Secondary(Object& parent, const Words& words, Action action = {});
/// Green, showing "cash" or "gold" and a price, which is its `label`.
ButtonWidget PriceButton(Object& parent, std::string_view icon, const Words& price, Action action = {});
/// A square button with only an icon.
TileWidget IconButton(Object& parent, std::string_view icon, Action action, Color color = kBlue, float size = 72);

}  // namespace dunkora::kit
