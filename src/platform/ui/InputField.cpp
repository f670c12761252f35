/*
 * Edits one line of text for the single field that holds the keyboard, a reference shared by all
 * fields. Update passes typed text to Type, which rebuilds the value and stores it through
 * SetValue, so label and placeholder follow. Focus and Commit hand the keyboard over, and the
 * caret draws only for the field that has it.
 */
#include "platform/ui/InputField.h"

#include <utility>

#include "platform/input/Input.h"
#include "platform/render/Painter.h"
#include "platform/scene/Object.h"
#include "platform/scene/Services.h"
#include "platform/scene/Time.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

constexpr double kBlinkPeriod = 1;
constexpr float kCaretWidth = 3;
constexpr Color kSelection = Color::Hex(0x4db8ff, 0.35f);

struct KeyboardFocus {
    Ref<InputField> field;
};

}  // namespace

/// Sits on the label's object, and draws the caret or the selection over the letters.
class InputField::Caret final : public Drawable {
public:
    explicit Caret(InputField& field) : field_(field) {}

    void Draw(Painter& painter, const Bounds& rect) const override {
        if (Focused() != field_.Get()) return;
        const Text& text = *field_->label;
        const Vec2 extent{text.Extent().x, text.size};
        Vec2 corner = rect.At(text.alignment) - extent * text.alignment;
        // Centred, a placeholder 100 wide shifts the caret by 112 / 2 = 56, which puts it just
        // left of the placeholder's edge at 50.
        corner.x -= PlaceholderWidth() * text.alignment.x;
        if (field_->selected_ && extent.x > 0)
            painter.FillRounded(Bounds{corner, corner + extent}.Inset(-kCaretWidth), kCaretWidth, kSelection);
        else if (std::fmod(Time::UnscaledNow(), kBlinkPeriod) < kBlinkPeriod / 2)
            painter.FillRounded(Bounds{corner, corner + Vec2(kCaretWidth, extent.y)}.Moved({extent.x + 1, 0}), 1,
                                text.color);
    }

private:
    /// With room for the caret on both sides, which then stands before the placeholder rather than across it.
    float PlaceholderWidth() const {
        const Text* hint = field_->placeholder && field_->value_.empty() ? field_->placeholder->Get<Text>() : nullptr;
        return hint ? hint->Extent().x + 4 * kCaretWidth : 0;
    }

    Ref<InputField> field_;
};

InputField* InputField::Focused() {
    return PerLaunch<KeyboardFocus>().field.Get();
}

// Calls neither callback and does not apply maxLength; Type does that for typed text.
void InputField::SetValue(std::string value) {
    value_ = std::move(value);
    if (label) label->SetText(value_);
    if (placeholder) placeholder->SetActive(value_.empty());
}

void InputField::Focus() {
    // The other field commits while it still has the focus. Focusing the same field again only
    // selects its value.
    if (InputField* other = Focused(); other && other != this) other->Commit();
    PerLaunch<KeyboardFocus>().field = this;
    selected_ = true;
}

void InputField::Commit() {
    // Let go before the callback runs, so that onCommit may focus another field without this one
    // committing twice.
    if (Focused() == this) PerLaunch<KeyboardFocus>().field = nullptr;
    if (onCommit) onCommit(value_);
}

void InputField::Start() {
    // The label must be set by now, while the placeholder may be missing.
    label->object().Add<Caret>(*this);
    SetValue(value_);
}

void InputField::OnDisable() {
    // Gives up the keyboard without committing.
    if (Focused() == this) PerLaunch<KeyboardFocus>().field = nullptr;
}

void InputField::Update() {
    if (Focused() != this) return;
    // Typed text goes in before Return is looked at, so letters from the same frame are part of
    // what is committed.
    if (!Input::TypedText().empty()) Type(Input::TypedText());
    if (Input::KeyPressed(Key::Return)) Commit();
}

void InputField::Type(const std::string& typed) {
    // Works on characters, so a backspace removes a whole one and not its last byte. After a focus
    // the old value is dropped first, so a lone backspace clears the field.
    std::u32string characters = std::exchange(selected_, false) ? U"" : DecodeUtf8(value_);
    for (const char32_t c : DecodeUtf8(typed)) {
        if (c == '\b' && !characters.empty()) characters.pop_back();
        if (c >= ' ' && c != 0x7F && std::ssize(characters) < maxLength) characters += c;
    }
    SetValue(EncodeUtf8(characters));
    if (onChange) onChange(value_);
}

}  // namespace dunkora
