/*
 * Reads the flattened views of the screen to tell what is drawn and what a touch would reach. The
 * text and area queries map each item's rectangle to the target and cut it to the item's clip,
 * dropping what has nothing left. Buttons gather their labels from the objects below them and are
 * listed with the topmost first; the live ones are those that also pass a hit test at their middle
 * against the same views.
 */
#include "driver/Sight.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/render/View.h"
#include "platform/scene/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Pointers.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

// Takes null, so callers can pass the result of a lookup or a cast straight in.
bool HasInk(const Text* text) {
    return text && text->IsLive() && text->color.a > 0 && !text->Shown().empty();
}

void GatherLabels(const Object& object, std::vector<SeenText>& labels) {
    if (const auto* text = object.Get<Text>(); HasInk(text)) labels.push_back({text->TermKey(), text->Shown()});
    // Inactive children are skipped with all below them, and so are nested controls, whose labels
    // are their own. The object that the search starts from is not tested, since it is itself a
    // control.
    for (const auto& child : object.Children())
        if (child->IsActive() && !child->Get<Control>()) GatherLabels(*child, labels);
}

bool IsNamedOrUnder(const Object* object, std::string_view name) {
    for (; object; object = object->Parent())
        if (object->name == name) return true;
    return false;
}

/// What a label's letters cover of its rectangle, by its alignment.
Bounds LettersIn(const Text& text, const Bounds& rect) {
    const Vec2 extent = text.Extent();
    // The alignment serves both as a point in the rectangle and as a point in the letters, and the
    // two are laid on each other. Letters 40 wide, centred (0.5) in a rectangle from 0 to 100,
    // have their anchor at 50 and reach from 30 to 70.
    const Vec2 anchor = rect.At(text.alignment);
    return {anchor - extent * text.alignment, anchor + extent * (Vec2(1) - text.alignment)};
}

/// Where an item draws in its object's space: a sprite by its own size and pivot, anything else in the rectangle.
Bounds DrawnIn(const View::Item& item) {
    const auto* picture = dynamic_cast<const SpriteRenderer*>(item.part);
    if (!picture) return item.rect;
    const Bounds bounds = picture->sprite.WorldBounds();
    // The mirror is x = 0, the object's origin, so the two sides are negated and also swapped to
    // keep min below max: -1 to 3 becomes -3 to 1.
    return picture->flipX ? Bounds{{-bounds.max.x, bounds.min.y}, {-bounds.min.x, bounds.max.y}} : bounds;
}

}  // namespace

bool SeenButton::Matches(std::string_view text) const {
    return object->name == text ||
           std::ranges::any_of(labels, [&](const SeenText& label) { return label.Matches(text); });
}

bool SeenButton::IsUncovered(const std::vector<View>& views) const {
    // The control that is hit must sit on this very object; one on a parent or a child counts as
    // covering it.
    const Control* reached = Pointers::ControlAt(views, middle);
    return reached && &reached->object() == object.Get();
}

bool SeenButton::TakesPress(const std::vector<View>& views) const {
    return PerLaunch<Pointers>().TakesPressAt(views, middle);
}

std::vector<SeenText> VisibleTexts() {
    std::vector<SeenText> texts;
    for (const View& view : View::OfScreen())
        for (const View::Item& item : view.items) {
            const auto* text = dynamic_cast<const Text*>(item.part);
            // The negative inset widens the rectangle a little, so that a label whose rectangle
            // has no width or height still counts if it lies inside the clip.
            if (HasInk(text) && !item.toTarget(item.rect.Inset(-0.01f)).Intersection(item.clip).IsEmpty())
                texts.push_back({text->TermKey(), text->Shown()});
        }
    return texts;
}

bool IsTextVisible(std::string_view text) {
    return std::ranges::any_of(VisibleTexts(), [&](const SeenText& seen) { return seen.Matches(text); });
}

std::vector<Bounds> DrawnAreas(std::string_view what) {
    std::vector<Bounds> areas;
    for (const View& view : View::OfScreen())
        for (const View::Item& item : view.items) {
            const auto* text = dynamic_cast<const Text*>(item.part);
            Bounds rect = DrawnIn(item);
            // This comes before the test by name, so a label that shows `what` counts by its
            // letters even if its object also bears that name.
            if (HasInk(text) && SeenText{text->TermKey(), text->Shown()}.Matches(what))
                rect = LettersIn(*text, rect);
            else if (!IsNamedOrUnder(&item.part->object(), what))
                continue;
            const Bounds area = item.toTarget(rect).Intersection(item.clip);
            if (!area.IsEmpty()) areas.push_back(area);
        }
    return areas;
}

std::vector<SeenButton> ShownButtons() {
    return ShownButtons(View::OfScreen());
}

std::vector<SeenButton> ShownButtons(const std::vector<View>& views) {
    std::vector<SeenButton> buttons;
    for (const View& view : views)
        for (const View::Item& item : view.items) {
            const auto* button = dynamic_cast<const Button*>(item.part);
            // Input fields are listed too. Having no Button to ask, they always count as
            // interactable.
            if (!button && !dynamic_cast<const InputField*>(item.part)) continue;
            Object& object = item.part->object();
            buttons.push_back(
                {object, {}, item.toTarget(item.rect.Centre()), item.clip, !button || button->IsInteractable()});
            GatherLabels(object, buttons.back().labels);
        }
    // Items come in drawing order, back to front; callers that take the first match rely on the
    // topmost coming first.
    std::ranges::reverse(buttons);
    return buttons;
}

std::vector<SeenButton> LiveButtons() {
    // The screen is flattened once for all the buttons: a bot asks for them every frame.
    const std::vector<View> views = View::OfScreen();
    std::vector<SeenButton> buttons = ShownButtons(views);
    // The cheap flag is tested first, so the hit tests run only for buttons that could be pressed
    // at all.
    std::erase_if(buttons, [&](const SeenButton& button) {
        return !button.interactable || !button.IsUncovered(views) || !button.TakesPress(views);
    });
    return buttons;
}

}  // namespace dunkora
