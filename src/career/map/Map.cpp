#include "career/map/Map.h"

#include <utility>

#include "ads/model/AdMediation.h"
#include "career/bracket/TournamentView.h"
#include "career/entries/PlayButton.h"
#include "career/map/TournamentPin.h"
#include "career/model/TourRequests.h"
#include "career/model/Tournaments.h"
#include "core/audio/GameSounds.h"
#include "core/audio/MuteButton.h"
#include "core/hints/CoachMsgBox.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/SessionVars.h"
#include "core/model/Stats.h"
#include "core/widgets/ScrollRectScroller.h"
#include "platform/scene/Services.h"
#include "platform/ui/ScrollView.h"
#include "roster/model/Players.h"

namespace dunkora {
namespace {

constexpr int kWinsForPractice = 2;
constexpr float kHintDelay = 0.75f;

struct Abilities {
    int starter;
    int backup;
};

Abilities AbilitiesOf(bool female) {
    return {static_cast<int>(Players::GetActiveStarter(female).GetStatTotal()),
            static_cast<int>(Players::GetActiveBackup(female).GetStatTotal())};
}

void ShowPlacementForLastResult() {
    if (!SessionVars::instance->wonLastGame) {
        return Stats::GetNumLosses() == 1 ? AdMediation::ShowTjpTourScreenAfterFirstLoss()
                                          : AdMediation::ShowTjpTourScreenAfterLoss();
    }
    const int wins = Stats::GetNumWins();
    if (wins == 1) AdMediation::ShowTjpTourScreenAfterFirstWin();
    if (wins == 2) AdMediation::ShowTjpTourScreenAfterSecondWin();
    if (wins > 2) AdMediation::ShowTjpTourScreenAfterWin();
}

}  // namespace

Map::Map() {
    Listen("UpgradeWasCompleted", [this] { ShowCorrectPins(); });
    Listen("SegueToPin", [this](int num) { StartRoutine(SegueToPin(num)); });
}

void Map::OnEnable() {
    ShowCorrectPins();
    ++SessionVars::instance->numMapViewsThisSession;
}

void Map::OnDisable() {
    // Leaving the tab cuts a segue short, before it has given the play button back.
    if (std::exchange(inSegue_, false) && playButton) playButton->Reset();
}

void Map::ShowCorrectPins() {
    const Abilities men = AbilitiesOf(false);
    const Abilities women = AbilitiesOf(true);
    for (const auto& pin : pins) {
        if (pin->IsPractice()) {
            pin->SetUnlocked(Stats::GetNumWins() >= kWinsForPractice);
            continue;
        }
        const Tournament& t = Tournaments::InScene().GetTournament(pin->tournamentNum);
        const Abilities& team = t.isFemale ? women : men;
        pin->SetUnlocked(t.IsVisible());
        if (t.IsVisible()) pin->UpdateState(t, team.starter, team.backup);
    }
}

Routine Map::Arrive() {
    // An advert on the way here may have left the game silent.
    if (Use<Mixer>().ListenerVolume() == 0) MuteButton::RestoreListenerVolume();

    const bool hasStarter = Players::GetActiveStarterNum(false) != Players::kNoStarter;
    coachMsgBox->object().SetActive(!hasStarter);
    coachMsgBox->NewTeam();
    ShowOffers();

    const Tournament& t = Tournaments::InScene().GetCurrentTournament();
    const bool isUnderWay = t.currentRound > Tournament::kQuarterFinal;
    const bool isAtFirstStop = hasStarter && t.num == 0;
    GoToPin(t.num, isUnderWay || isAtFirstStop || t.LostLastAttempt() || PendingTourRequests().showLeaderboardPanel);
    FlurryAnalytics::LogScreenEvent("SCREEN_TOUR");
    SessionVars::instance->justCompletedMatch = false;

    if (!isAtFirstStop || isUnderWay || t.IsCompleted()) co_return;
    co_await Seconds(kHintDelay);
    hintArrow->SetActive(true);
}

void Map::ShowOffers() {
    const SessionVars& session = *SessionVars::instance;
    if (!session.justCompletedMatch && session.numMapViewsThisSession != 1) return AdMediation::ShowTjpTourScreen();
    if (coachRewardBox) coachRewardBox->SetActive(true);
    ShowPlacementForLastResult();
}

void Map::GoToPin(int num, bool showTournament) {
    TournamentPin& pin = *pins.at(num + 1);
    if (pin.object().IsActive()) pin.GoToPin(showTournament);
}

void Map::ScrollTo(const TournamentPin& pin) {
    const ScrollView& view = *scrollRectScroller->scrollRect;
    const Vec2 fromCorner = pin.object().Position() - view.Content().Place().transform(view.Content().Rect().min);
    const Vec2 scroll = (fromCorner - view.object().Size() / 2.f) / glm::max(view.Range(), Vec2(1));
    scrollRectScroller->SetPos(std::clamp(scroll.x, 0.f, 1.f), std::clamp(scroll.y, 0.f, 1.f));
}

void Map::OpenPanelOf(const TournamentPin& pin) {
    // Whatever a segue still had to do, the user has chosen otherwise.
    if (std::exchange(inSegue_, false)) StopRoutines();
    practiceView->SetActive(pin.IsPractice());
    if (pin.IsPractice())
        tournamentView->object().SetActive(false);
    else
        tournamentView->Open(pin.tournamentNum);
}

Routine Map::SegueToPin(int num) {
    inSegue_ = true;
    co_await Seconds(0.75);
    // The pin before the next tournament's, which is usually that of the one just won.
    ScrollTo(*pins.at(num));
    GameSounds::instance->Play_air_pump();
    co_await Seconds(0.75);
    GoToPin(num, false);
    co_await Seconds(0.5);
    playButton->Reset();
    inSegue_ = false;
}

void Map::MakeAllPinsUnselected() {
    for (const auto& pin : pins) pin->MakeUnselected();
}

void Map::PlaySelectSound(bool move) {
    GameSounds::instance->Play_select();
    if (move) GameSounds::instance->Play_air_pump();
}

}  // namespace dunkora
