/*
 * Covers a button until its requirements are met, then switches its own object off. The gates are
 * tested when the object is enabled, so progress made while it is showing takes effect the next
 * time it is enabled.
 */
#include "core/widgets/LockedButton.h"

#include "career/model/Tournaments.h"
#include "core/model/Currency.h"
#include "core/model/PrefKeys.h"
#include "core/model/Stats.h"
#include "platform/scene/Object.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"
#include "roster/model/Players.h"

namespace dunkora {
namespace {

constexpr float kMessageSeconds = 1;

}  // namespace

void LockedButton::OnEnable() {
    msg->SetActive(false);
    if (Use<Preferences>().GetInt(prefs::kDevMode) == 1 || TestGates()) object().SetActive(false);
}

bool LockedButton::TestGates() {
    // The first gate that fails ends the test; this one and the next leave the message text as it
    // is.
    if (Stats::GetNumWins() < minWins) return false;
    if (minTournament != kNoTournament && !Tournaments::TournamentIsCompleted(minTournament)) return false;
    if (mustHaveFemaleStarterSigned && Players::GetActiveStarterNum(true) == -1) {
        msgText->SetTerm(Term{"ENTER CHARLOTTE TOURNAMENT"});
        return false;
    }
    // XP is compared by level, so reaching the level that minXP falls in is enough.
    if (minXP > 0 && Currency::GetCurrentXpLevel() < Currency::GetXpLevelForXp(minXP)) {
        msgText->SetTerm(Term{"LVL LVL REQUIRED"});
        return false;
    }
    return true;
}

void LockedButton::ShowMessage() {
    msg->SetActive(true);
    // A second call after 0.6 seconds restarts the timer, so the message goes at 1.6 seconds, not
    // at 1.
    hiding_.Stop();
    hiding_ = Invoke(kMessageSeconds, [this] { msg->SetActive(false); });
}

void LockedButton::OnModifyMsgTextLocalization(std::string& text) const {
    text = ReplaceAll(text, "{LVL}", std::to_string(Currency::GetXpLevelForXp(minXP)));
}

}  // namespace dunkora
