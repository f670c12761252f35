/*
 * Builds the kit's buttons in layers. Tile joins a card to a Button and makes it react to the
 * pointer, TextButton and IconButton put content on its face, and the remaining builders choose a
 * colour. While the game runs, ContentFitter scales a text button's content to its face, and
 * SharedContentSize then evens out the buttons of a group; their update orders keep them in that
 * sequence.
 */
#include "scenes/kit/Buttons.h"

#include <algorithm>

#include "scenes/kit/Surfaces.h"

namespace dunkora::kit {
namespace {

constexpr float kLip = 8;
constexpr float kIconSize = 52;
constexpr float kSidePadding = 18;
constexpr float kDisabledAlpha = 0.6f;
constexpr TextStyle kButtonText{Font::Italic, 33, kWhite, 3};

/// Scales a button's content with the button's height, and further down if it would not fit the width.
class ContentFitter final : public Component {
    void LateUpdate() override {
        const Vec2 room = object().Parent()->Size();
        // Exactly 1 at the standard height, as the face is the button less its lip. The square
        // root softens other heights: a face four times as high doubles the content. The max keeps
        // a negative height out of the root.
        const float byHeight = std::sqrt(std::max(room.y, 0.f) / (kButtonSize.y - kLip));
        // Content 300 wide on a face of 276 has 276 - 36 = 240 of room and gets 0.8. The lower
        // bound of 1 prevents a division by zero while the content is empty.
        const float byWidth = std::max(room.x - 2 * kSidePadding, 0.f) / std::max(object().Size().x, 1.f);
        // Set outright, not multiplied into the old scale, so nothing builds up from frame to
        // frame and the content can grow back.
        object().SetLocalScale(std::min(byHeight, byWidth));
    }
    /// After layouts.
    int UpdateOrder() const override { return 550; }
};

/// Brings each content's scale down to the smallest among them, once each has fitted itself.
class SharedContentSize final : public Component {
public:
    std::vector<Ref<Object>> contents;

private:
    void LateUpdate() override {
        // Starting at 1 also caps the group: contents fitted to 1.1 and 1.2 both come down to 1.
        float smallest = 1;
        for (const Ref<Object>& content : contents)
            if (content && content->IsActive()) smallest = std::min(smallest, content->LocalScale().x);
        // Inactive contents don't count towards the smallest size, but are still brought down to
        // it.
        for (const Ref<Object>& content : contents)
            if (content) content->SetLocalScale(std::min(content->LocalScale().x, smallest));
    }
    // Must stay above ContentFitter's 550, or the fitter would overwrite the shared scale.
    int UpdateOrder() const override { return 560; }
};

}  // namespace

// The component runs on `holder`, so sizes are evened out only while that object is active.
void ShareContentSize(Object& holder, const std::vector<ButtonWidget>& buttons) {
    auto& shared = holder.Add<SharedContentSize>();
    for (const ButtonWidget& button : buttons) shared.contents.emplace_back(&button.content);
}

TileWidget Tile(Object& parent, std::string name, Action action, Color color) {
    auto card = Card(parent, std::move(name), color);
    Plate& plate = *card;
    plate.lip = kLip;
    // Ends above the lip, so that content is centred on the raised part of the button.
    Object& face = card.object().AddChild("Face").Stretched({0, 0, 0, kLip});

    auto& button = card.Add<Button>(std::move(action));
    // The resting position is taken once, here. Pressing offsets the face from that and not from
    // its current place, so repeated presses don't make it creep, but a face moved later would
    // jump back at the next change of state.
    button.look = [&plate, &face, rest = face.LocalPosition()](ButtonState state) {
        plate.lit = state == ButtonState::Hovered;
        plate.sunk = state == ButtonState::Pressed;
        plate.greyed = state == ButtonState::Disabled;
        face.alpha = plate.greyed ? kDisabledAlpha : 1;
        face.SetLocalPosition(rest - Vec2(0, plate.sunk ? plate.Travel() : 0));
    };
    return {{card, button}, plate, face};
}

ButtonWidget ButtonWidget::WithIcon(std::string_view icon) const {
    Icon(content, icon, kIconSize);
    // The icon was added last and would stand behind the words; moving the label to the end of the
    // row puts the icon before them.
    label.object().MoveToFront();
    return *this;
}

// Appends a second icon and text after the button's words, and returns the text so that the caller
// can change the price.
Text& ButtonWidget::AddPrice(std::string_view icon, const Words& price) const {
    Icon(content, icon, kIconSize);
    return *Label(content, price, kButtonText);
}

// The size is a default that callers may override, since the fitter adapts the content to the face
// every frame.
ButtonWidget TextButton(Object& parent, const Words& words, Color color, Action action) {
    auto tile = Tile(parent, "Button", std::move(action), color).Sized(kButtonSize);
    tile.plate.glossy = true;
    auto content = Row(tile.face, 10).Named("Content").WithHeight(kIconSize).At({0, 1});
    content.Add<ContentFitter>();
    return {{tile, *tile}, tile.plate, content, *Label(content, words, kButtonText)};
}

ButtonWidget Primary(Object& parent, const Words& words, Action action) {
    return TextButton(parent, words, kOrange, std::move(action));
}

ButtonWidget Secondary(Object& parent, const Words& words, Action action) {
    return TextButton(parent, words, kBlue, std::move(action));
}

ButtonWidget PriceButton(Object& parent, std::string_view icon, const Words& price, Action action) {
    // The price is the button's own label here, unlike with AddPrice, where it follows the label.
    return TextButton(parent, price, kGreen, std::move(action)).WithIcon(icon);
}

TileWidget IconButton(Object& parent, std::string_view icon, Action action, Color color, float size) {
    auto tile = Tile(parent, "IconButton", std::move(action), color).Sized({size, size});
    tile.plate.glossy = true;
    tile.plate.radius = size / 4;
    // Taken from the face, without the lip: a button of 72 gets an icon of 64 * 0.72, about 46.
    Icon(tile.face, icon, (size - kLip) * 0.72f);
    return tile;
}

}  // namespace dunkora::kit
