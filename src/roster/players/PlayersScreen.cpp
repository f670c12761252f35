/*
 * Fills one roster page from the list that the session names, and keeps the tabs, the panel and
 * the stored selection in step. Opening the page, picking a tab, buying and activating all end in
 * SelectPlayer, which redraws everything from the current state of Players. A purchase runs
 * through the panel, which reports back through the callback bound in Awake.
 */
#include "roster/players/PlayersScreen.h"

#include "core/audio/GameSounds.h"
#include "core/model/SessionVars.h"
#include "roster/players/PlayerDetails.h"
#include "roster/players/PlayerTab.h"

namespace dunkora {

void PlayersScreen::Awake() {
    playerDetails->onBought = Bind(*this, &PlayersScreen::OnBought);
}

void PlayersScreen::OnEnable() {
    auto& session = *SessionVars::instance;
    // Taken once per opening and not refreshed by a purchase, so OnBought can still tell that the
    // page opened before the first signing.
    tonyNoelIsPurchased_ = Players::IsStarterPurchased(false, 0);
    if (!session.showingBackups && !tonyNoelIsPurchased_) {
        session.selectedStarterNum = 0;
        ShowHintArrow(kSignHint);
    }
    SelectPlayer(session.SelectedNum(session.showingBackups, session.showingFemales));
}

void PlayersScreen::SelectPlayer(int num) {
    auto& session = *SessionVars::instance;
    const bool backups = session.showingBackups, females = session.showingFemales;
    // SelectedNum yields a reference, so this one assignment updates both the session's selection
    // for this list and the local copy that OnBought and ActivatePlayer use.
    selectedNum_ = session.SelectedNum(backups, females) = num;

    const int activeNum = backups ? Players::GetActiveBackupNum(females) : Players::GetActiveStarterNum(females);
    for (const Player& player : backups ? Players::GetBackups(females) : Players::GetStarters(females)) {
        const PlayerTab& tab = *playerTabs[player.num];
        // Active and selected are separate states: the active character comes from Players, the
        // selected one is just the tab in view. Picking a tab leaves the active one as it was
        // until ActivatePlayer runs.
        tab.Show(player, player.num == activeNum);
        tab.image->color = player.num == num ? selectedTypeColor : unselectedTypeColor;
    }
    playerDetails->showingBackups = backups;
    playerDetails->SetPlayerAndGender(num, females);
}

void PlayersScreen::BuyPlayer() {
    playerDetails->BuyPlayer();
}

void PlayersScreen::OnBought() {
    GameSounds::instance->Play_swoosh();
    GameSounds::instance->Play_coin_glow_2();
    SelectPlayer(selectedNum_);
    if (!tonyNoelIsPurchased_) ShowHintArrow(kGoBackHint);
}

void PlayersScreen::ActivatePlayer() {
    GameSounds::instance->Play_air_pump();
    const auto& session = *SessionVars::instance;
    if (session.showingBackups)
        Players::SetActiveBackupNum(session.showingFemales, selectedNum_);
    else
        Players::SetActiveStarterNum(session.showingFemales, selectedNum_);
    // Draws the tabs again, since the active mark has moved.
    SelectPlayer(selectedNum_);
}

void PlayersScreen::PlaySelectSound() {
    GameSounds::instance->Play_select();
}

void PlayersScreen::ShowHintArrow(Hint hint) {
    for (int i = 0; i < kNumHints; ++i) hintArrows[i]->SetActive(i == hint);
}

}  // namespace dunkora
