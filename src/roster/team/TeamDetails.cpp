/*
 * Edits the team name and lets the user move on only with an accepted one. TeamName decides what
 * is accepted; saved_ remembers the text last stored, so that unchanged text is not stored again.
 * Typing can only clear the warning, while ending the edit or confirming can store the name or
 * raise the warning.
 */
#include "roster/team/TeamDetails.h"

#include "core/audio/GameSounds.h"
#include "core/menu/TopNavBar.h"
#include "core/model/FlurryAnalytics.h"
#include "online/model/SocialPlatform.h"
#include "platform/input/Input.h"
#include "platform/text/Strings.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "roster/model/TeamName.h"

namespace dunkora {

void TeamDetails::OnEnable() {
    ShowRefusal(false);
    saved_ = TeamName::GetTeamName();
    if (saved_.empty()) {
        const std::string proposal = TeamName::Shorten(SocialPlatform::Instance().GetUserDisplayName());
        // The proposal is checked first, so an unusable display name leaves the field empty
        // instead of greeting the user with a warning.
        if (TeamName::Validate(proposal)) SetTeamName(proposal);
    }
    inputField->SetValue(saved_);
    FlurryAnalytics::LogScreenEvent("SCREEN_DETAILS");
    // Takes the keyboard at once, without waiting for the next frame.
    Update();
}

void TeamDetails::Update() {
    if (keepsKeyboard && !InputField::Focused()) inputField->Focus();
}

bool TeamDetails::SetTeamName(const std::string& name) {
    const bool accepted = TeamName::SetTeamName(name);
    ShowRefusal(!accepted);
    if (!accepted) return false;

    // Kept untrimmed, because it is later compared with the field's raw text; only the bar shows
    // the trimmed form.
    saved_ = name;
    if (topNavBar) topNavBar->teamName->SetText(std::string(Trim(name)));
    return true;
}

void TeamDetails::OnChange(const std::string& name) {
    if (TeamName::Validate(name)) ShowRefusal(false);
}

void TeamDetails::OnEndEdit(const std::string& name) {
    // Going back to the stored name after a refusal just removes the warning.
    if (name == saved_)
        ShowRefusal(false);
    else
        SetTeamName(name);
    // With nothing else on the screen to type into, Return after the name is the way on.
    if (keepsKeyboard && Input::KeyPressed(Key::Return)) Confirm();
}

void TeamDetails::Confirm() {
    const std::string& name = inputField->Value();
    // After Return, OnEndEdit has already stored a good name, so the first test passes without
    // storing it twice. Empty text equals saved_ when no name is stored, hence the extra check,
    // which sends it through SetTeamName instead.
    if ((name == saved_ && !name.empty()) || SetTeamName(name))
        onConfirmed();
    else
        GameSounds::instance->Play_unselect();
}

void TeamDetails::ShowRefusal(bool refused) {
    ruleText->SetActive(!refused);
    refusedText->SetActive(refused);
}

}  // namespace dunkora
