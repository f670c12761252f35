/*
 * Each message fills the heading and body, and some also choose the arrow that closing the box may
 * reveal. The others leave currentArrow_ where the last close put it, so the order of messages
 * decides which arrow comes next.
 */
#include "core/hints/CoachMsgBox.h"

#include "core/audio/GameSounds.h"
#include "core/model/PlayerPrefsHelper.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"
#include "roster/model/TeamName.h"

namespace dunkora {
namespace {

constexpr std::size_t kUpgradeArrow = 1;
constexpr std::size_t kWaitingArrow = 2;
// Meant to lie past the end of hintArrows, so that the bounds check in CloseMsg reveals nothing.
constexpr std::size_t kNoArrow = 999;

}  // namespace

void CoachMsgBox::OnEnable() {
    for (const Ref<Object>& arrow : hintArrows)
        if (arrow) arrow->SetActive(false);
}

void CoachMsgBox::NewTeam() {
    Say("YOU GOT A TEAM", "YOU GOT A TEAM DESC");
}

void CoachMsgBox::SignPlayer() {
    Say("SIGN NEW PLAYER", "SIGN A STARTER TO TEAM UP WITH VOZ ZADARID");
}

void CoachMsgBox::SignFemalePlayer() {
    Say("WOMEN'S TOURNAMENT", "SIGN A STARTER TO TEAM UP WITH ZIZE RERUZ");
    currentArrow_ = kNoArrow;
}

void CoachMsgBox::UpgradePlayer() {
    Say("UPGRADE YOUR PLAYERS", "THE COMPETITION WILL GET TOUGHER");
    currentArrow_ = kUpgradeArrow;
    // Recorded as soon as the advice is given, not when the box is closed.
    PlayerPrefsHelper::SetInt(kShowedUpgradeKey, 1, kMirrored);
}

void CoachMsgBox::SelectPowerups() {
    Say("YOUR TEAM STATS", "YOUR TEAM STATS DESC");
}

void CoachMsgBox::WaitForTournament() {
    Say("STARTING SOON", "THIS TOURNAMENT WILL START");
    currentArrow_ = kWaitingArrow;
}

void CoachMsgBox::CloseMsg(bool showHintArrow) {
    if (showHintArrow && currentArrow_ < hintArrows.size() && hintArrows[currentArrow_])
        hintArrows[currentArrow_]->SetActive(true);
    // Steps on even if no arrow was shown. After WaitForTournament, closing uses entry 2 and
    // leaves 3 for the next message.
    ++currentArrow_;
    GameSounds::instance->Play_select();
    object().SetActive(false);
}

void CoachMsgBox::Say(std::string_view heading, std::string_view body) {
    headingText->SetTerm(Term{heading});
    // Set before the term, so that the team's name is already being filled in when the new body
    // text arrives.
    bodyText->SetModifier([](std::string& text) { text = ReplaceAll(text, "{TEAM_NAME}", TeamName::GetTeamName()); });
    bodyText->SetTerm(Term{body});
}

}  // namespace dunkora
