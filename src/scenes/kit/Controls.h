#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dialog/Timer.h"
#include "core/widgets/ProgressBar.h"
#include "core/widgets/TabDisplayer.h"
#include "platform/ui/InputField.h"
#include "scenes/kit/Buttons.h"

namespace dunkora::kit {

Widget<ProgressBar> Bar(Object& parent, Color color, Vec2 size = {240, 24});

/// A clock and the time left. The timer tells `owner` when it is up.
Widget<Timer> Countdown(Object& parent, Ref<Object> owner, float height = 40);

struct ToggleWidget : Handle<ToggleWidget, Button> {
    /// The two looks; whoever owns the setting shows one of them.
    Object& on;
    Object& off;
};

/// A wide switch with a name, and the icons `icon`_on and `icon`_off.
ToggleWidget Toggle(Object& parent, std::string_view icon, const Words& words, Action action);

struct TabEntry {
    /// Either may be empty.
    std::string icon;
    Words words = {};
};

/// A row of equal tabs named "Tab0", "Tab1" and so on. A press colours its tab and calls `onSelect`.
Widget<TabDisplayer> TabStrip(Object& parent, const std::vector<TabEntry>& tabs, std::function<void(int)> onSelect);

Widget<InputField> TextField(Object& parent, const Words& placeholder, int maxLength);

}  // namespace dunkora::kit
