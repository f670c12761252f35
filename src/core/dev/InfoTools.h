#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace dunkora {

class InputField;
class Text;

/// A line of developers' text that stays on screen across scenes. Its object, a root, is named "DebugCanvas".
class DebugCanvas final : public Component {
public:
    Ref<Text> debugText;

    void SetText(const std::string& text);

private:
    void Awake() override;
};

/// A live list of the install's details and clocks, rewritten every frame.
class InstallDetails final : public Component {
public:
    Ref<Text> text;
    /// The social platform's user, read once.
    std::string accountInfo;

private:
    void Start() override;
    void Update() override { SetText(); }
    void SetText();
};

/// Sets the id that the next back-end login uses, so that this device continues on that account. It deletes every
/// preference first.
class SetPlayfabLoginId final : public Component {
public:
    Ref<InputField> inputField;
    /// Shown when the id is set; this component's object hides.
    Ref<Object> completedDialog;

    void SetToInputText();

private:
    void OnEnable() override;
};

}  // namespace dunkora
