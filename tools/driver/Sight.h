#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Object.h"

// What a player can see on the screen just now.

namespace dunkora {

struct View;

struct SeenText {
    std::string term;
    std::string shown;

    bool Matches(std::string_view text) const { return text == shown || (!term.empty() && text == term); }
};

/// A button or an input field.
struct SeenButton {
    Ref<Object> object;
    std::vector<SeenText> labels;
    /// In screen pixels.
    Vec2 middle{};
    /// The part of the screen that its scroll view, if it has one, leaves to it.
    Bounds window;
    bool interactable = false;

    /// By its object's name, or by a label's term or text.
    bool Matches(std::string_view text) const;
    /// Whether a touch on its middle reaches it, in the scene that `views` show.
    bool IsUncovered(const std::vector<View>& views) const;
    /// Whether a touch on its middle would press it now, rather than go by because it has just come to a pointer.
    bool TakesPress(const std::vector<View>& views) const;
};

/// Back to front.
std::vector<SeenText> VisibleTexts();
bool IsTextVisible(std::string_view text);
/// Where `what` is drawn, in screen pixels, one rectangle a part: each object of that name and all below it, and the
/// room that the letters take of each label that shows that text or term.
std::vector<Bounds> DrawnAreas(std::string_view what);
/// Front to back, with those that are covered or scrolled out of view.
std::vector<SeenButton> ShownButtons();
std::vector<SeenButton> ShownButtons(const std::vector<View>& views);
/// Only those that a touch would work now.
std::vector<SeenButton> LiveButtons();

}  // namespace dunkora
