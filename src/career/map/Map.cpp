#include "career/map/Map.h"

#include <climits>
#include <tuple>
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
/// How far the map may stop from putting a pin in the middle, as a share of the room, and in what steps (canvas units).
constexpr Vec2 kMostNudge{0.4f, 0.4f};
constexpr Vec2 kNudgeStep{8, 4};
/// A name that reaches this little way past an edge still counts as clear of it, and one that comes this near to the
/// play button does not (canvas units).
constexpr float kSlack = 2;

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

Bounds OnCanvas(const Object& object) {
    const Placement placement = object.Place();
    return placement.transform(placement.rect);
}

Bounds GrownAbout(const Bounds& area, Vec2 foot, float scale) {
    return {foot + (area.min - foot) * scale, foot + (area.max - foot) * scale};
}

/// Partly in the room and partly beyond its top or bottom edge, or also its sides.
bool IsCutBy(const Bounds& room, const Bounds& area, bool bySides) {
    const Vec2 shown = glm::max(area.Intersection(room).Size(), Vec2(0));
    const bool isIn = shown.x > kSlack && shown.y > kSlack;
    return isIn && ((bySides && shown.x < area.Size().x - kSlack) || shown.y < area.Size().y - kSlack);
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
    const Vec2 range = glm::max(view.Range(), Vec2(1));
    const Vec2 now = view.NormalizedPosition();
    // Moving the normalised position by n moves the picture by -n * range on the canvas.
    const Bounds limits{-now * range, (Vec2(1) - now) * range};
    const Bounds seen = OnCanvas(room ? *room : view.object());
    const Vec2 centred = glm::clamp(pin.object().Position() - seen.Centre(), limits.min, limits.max);
    const Vec2 to = now + ClearestShift(pin, seen, centred, limits) / range;
    scrollRectScroller->SetPos(std::clamp(to.x, 0.f, 1.f), std::clamp(to.y, 0.f, 1.f));
}

Vec2 Map::ClearestShift(const TournamentPin& pin, const Bounds& seen, Vec2 centred, const Bounds& limits) const {
    const Vec2 most = seen.Size() * kMostNudge;
    const Bounds reach{seen.min - most + centred, seen.max + most + centred};
    const auto areaOf = [](Object& label) {
        // Before the first frame's layouts a name has yet to take the width of its letters.
        label.FitSize();
        return OnCanvas(label);
    };
    // The map goes on past the sides, and a place's name may run off there; but the few wide names of seas and lands
    // would be read cut short.
    struct Name {
        Bounds area;
        bool keptWhole;
    };
    std::vector<Name> names;
    for (const auto& other : pins)
        if (other->label && other.Get() != &pin && other->label->IsActive())
            names.push_back({areaOf(*other->label), false});
    for (const auto& name : regionNames) names.push_back({areaOf(*name), true});
    std::erase_if(names, [&](const Name& name) { return name.area.Intersection(reach).IsEmpty(); });
    const bool hasPlay = playButton && playButton->object().IsActive();
    const Bounds play = hasPlay ? OnCanvas(playButton->object()).Inset(-kSlack) : Bounds{};

    // The pin as it stands once selected, with its name, must stay whole in sight and clear of the button.
    const Vec2 foot = pin.object().Position();
    std::vector<Bounds> own{GrownAbout(OnCanvas(pin.object()), foot, TournamentPin::kSelectedScale)};
    if (pin.label) own.push_back(GrownAbout(areaOf(*pin.label), foot, TournamentPin::kSelectedScale));
    const auto cost = [&](Vec2 shift) {
        for (const Bounds& area : own) {
            const Bounds moved = area.Moved(-shift);
            if (moved.Intersection(seen) != moved || !moved.Intersection(play).IsEmpty()) return INT_MAX;
        }
        int spoilt = 0;
        for (const auto& [area, keptWhole] : names) {
            const Bounds moved = area.Moved(-shift);
            spoilt += IsCutBy(seen, moved, keptWhole) + !moved.Intersection(play).IsEmpty();
        }
        return spoilt;
    };

    Vec2 best = centred;
    int bestCost = cost(centred);
    float bestDistance = 0;
    const glm::ivec2 steps = most / kNudgeStep;
    for (int row = -steps.y; row <= steps.y; ++row)
        for (int column = -steps.x; column <= steps.x; ++column) {
            const Vec2 shift = glm::clamp(centred + Vec2(column, row) * kNudgeStep, limits.min, limits.max);
            const float distance = glm::length(shift - centred);
            const int spoilt = cost(shift);
            if (spoilt < bestCost || (spoilt == bestCost && distance < bestDistance))
                std::tie(best, bestCost, bestDistance) = std::tuple(shift, spoilt, distance);
        }
    return best;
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
