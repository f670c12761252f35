/*
 * Switches the league board between this season, the last one and the friends tab, and fills the
 * separate top-three panel. Both season views clear the rows before asking for new ones, so old
 * rows don't pass for the new view's while the answer is on its way. Both panels start afresh
 * whenever they are enabled.
 */
#include "online/league/LeaderboardPanel.h"

#include "core/audio/GameSounds.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/widgets/TabDisplayer.h"
#include "online/league/LeaderboardEntries.h"
#include "online/model/PlayFabLeaderboard.h"
#include "platform/scene/Object.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace dunkora {

void LeaderboardPanel::OnEnable() {
    leagueNumText->SetText(Localization::Translate(Term{"LEAGUE #"}) +
                           std::to_string(PlayerPrefsHelper::GetInt(prefs::kLeagueNum)));
    ShowGlobal(false);
}

void LeaderboardPanel::OnApplicationPause(bool paused) {
    if (paused) object().SetActive(false);
}

void LeaderboardPanel::ShowGlobal(bool prevVersion) {
    Show(prevVersion ? View::PreviousSeason : View::CurrentSeason);
    leaderboardEntries->HideCells();
    PlayFabLeaderboard::GetEventLeaderboard(leaderboardEntries, prevVersion);
}

// Requests nothing, as the entries are hidden here; going back through `ShowGlobal` loads them
// again.
void LeaderboardPanel::ShowFriends() {
    Show(View::Friends);
}

void LeaderboardPanel::Show(View view) {
    GameSounds::instance->Play_select();
    tabs->SetActiveTab(view == View::Friends ? 1 : 0);
    curSeasonHeader->SetActive(view == View::CurrentSeason);
    prevSeasonHeader->SetActive(view == View::PreviousSeason);
    friendsNote->SetActive(view == View::Friends);
    leaderboardEntries->object().SetActive(view != View::Friends);
    // Otherwise a new view would open at the old one's scroll position.
    scrollRect->SetNormalizedPosition(Anchor::TopLeft);
}

void PrevWinnersPanel::OnEnable() {
    const bool isSeasonKnown = PlayFabLeaderboard::CurrentSeason().leaderBoardVersion > 0;
    leaderboardEntries->HideCells();
    board->SetActive(isSeasonKnown);
    if (isSeasonKnown) PlayFabLeaderboard::GetPrevEventTopThree(leaderboardEntries);
}

}  // namespace dunkora
