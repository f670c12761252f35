/*
 * Turns a choice of roster list into session state and a tab change, while PlayersScreen does the
 * actual listing. Each time the tab is enabled, it also hides the women's locks once the first
 * tournament is completed, and turns on at most one hint arrow.
 */
#include "roster/players/PlayersCategories.h"

#include "ads/model/AdMediation.h"
#include "career/model/Tournaments.h"
#include "core/audio/GameSounds.h"
#include "core/menu/TabChanger.h"
#include "core/menu/TopNavBar.h"
#include "core/model/SessionVars.h"
#include "roster/model/Players.h"

namespace dunkora {
namespace {

constexpr int kFirstTournament = 0;
constexpr int kFirstWomensTournament = 4;

}  // namespace

void PlayersCategories::OnEnable() {
    const bool hasTitle = Tournaments::TournamentIsCompleted(kFirstTournament);
    if (hasTitle)
        for (const auto& lock : femaleLocks) lock->SetActive(false);

    // The tests run from the earliest step to the latest and the first unmet one wins. With the
    // first starter signed but tournament 0 not completed, only the tour tab's arrow comes on.
    if (!Players::IsStarterPurchased(false, 0)) {
        maleHintArrow->SetActive(true);
    } else if (!hasTitle) {
        tourTabHintArrow->SetActive(true);
    } else if (!Tournaments::TournamentIsCompleted(kFirstWomensTournament) &&
               Players::GetActiveStarterNum(true) == Players::kNoStarter) {
        femaleHintArrow->SetActive(true);
    }
}

void PlayersCategories::ShowStarters(bool female) {
    ShowList(false, female);
    AdMediation::ShowTjpStartersScreen();
}

void PlayersCategories::ShowBackups(bool female) {
    ShowList(true, female);
    AdMediation::ShowTjpBackupsScreen();
}

void PlayersCategories::ShowList(bool backups, bool female) {
    GameSounds::instance->Play_one_dribble();
    // PlayersScreen reads both flags in its OnEnable, so they are set before the switch to that
    // page.
    SessionVars::instance->showingBackups = backups;
    SessionVars::instance->showingFemales = female;
    Navigation().currentBackAction = backAction::CurrentTab;
    tabChanger->SetToScreen(screenEnum::Players);
    topNavBar->SetTitleTerm(backups ? "BACKUPS" : "STARTERS");
}

}  // namespace dunkora
