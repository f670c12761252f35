#pragma once

#include <functional>
#include <string>

#include "platform/ui/Control.h"

namespace dunkora {

class Text;

/// One line of typed text, with a blinking caret at its end. A click focuses it; Return, or a press elsewhere, commits.
class InputField final : public Control {
public:
    /// Shows the value; on a child object.
    Ref<Text> label;
    /// Optional; active while the value is empty.
    Ref<Object> placeholder;
    /// In characters.
    int maxLength = 64;
    std::function<void(const std::string&)> onChange;
    std::function<void(const std::string&)> onCommit;

    const std::string& Value() const { return value_; }
    void SetValue(std::string value);
    /// Takes the keyboard. What it holds is selected, so that typing replaces it.
    void Focus();
    void Commit();
    static InputField* Focused();

private:
    class Caret;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnClick() override { Focus(); }
    void Type(const std::string& typed);

    std::string value_;
    bool selected_ = false;
};

}  // namespace dunkora
