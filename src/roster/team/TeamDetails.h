#pragma once

#include <functional>
#include <string>

#include "platform/scene/Object.h"

namespace dunkora {

class InputField;
class TopNavBar;

/// The form that names the team. It shows the stored name, or proposes the user's name on the social platform.
class TeamDetails final : public Component {
public:
    Ref<InputField> inputField;
    /// The rule for names, and the warning that takes its place once a name has been refused.
    Ref<Object> ruleText, refusedText;
    /// Optional.
    Ref<TopNavBar> topNavBar;
    /// For a screen with nothing else to type into, where Return in the field also confirms.
    bool keepsKeyboard = false;
    std::function<void()> onConfirmed;

    /// False, with the warning shown and nothing stored, when the name is too short or too long.
    bool SetTeamName(const std::string& name);
    /// While the name is being typed: a refusal goes as soon as the name would be taken.
    void OnChange(const std::string& name);
    void OnEndEdit(const std::string& name);
    /// Moves on, provided that the field holds a good name.
    void Confirm();

private:
    void OnEnable() override;
    void Update() override;
    void ShowRefusal(bool refused);

    /// The field's text when it last matched the stored name.
    std::string saved_;
};

}  // namespace dunkora
