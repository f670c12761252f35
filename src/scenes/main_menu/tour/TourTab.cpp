/*
 * Puts the Tour tab together and links its parts. The map, the play button and the panels are
 * built first, because the links run both ways between them: the map needs the tournament view,
 * and the view needs the map. The coach's arrows come after that, since they hang on the finished
 * play button, starter card and wait box.
 */
#include "career/bracket/LineupCard.h"
#include "career/bracket/TournamentView.h"
#include "career/bracket/TournamentWaitBox.h"
#include "career/entries/PlayButton.h"
#include "career/entries/PracticeView.h"
#include "career/map/Map.h"
#include "career/map/TourScreen.h"
#include "scenes/ads/AdScreens.h"
#include "scenes/main_menu/MainMenuScene.h"
#include "scenes/main_menu/tour/TourPanels.h"
#include "scenes/shared/CoachBox.h"
#include "scenes/shared/HintArrows.h"

namespace dunkora {
namespace {

constexpr float kArrowSize = 96;

PlayButton& BuildPlayButton(Object& tab) {
    auto button = kit::Primary(tab, Term{"PLAY"})
                      .WithIcon("ball")
                      .Named("PlayButton")
                      .Sized(kPlayButtonSize)
                      .Anchored(Anchor::BottomRight, {-kTourMargins.right, kTourMargins.bottom});
    button.plate.castsShadow = true;
    auto& play = button.Add<PlayButton>();
    button->onClick = Bind(play, &PlayButton::OnClick);
    play.text = button.label;
    play.image = button.plate;
    play.enabledColor = kit::kOrange;
    play.disabledColor = kit::kSlate;
    // The icon is looked up as an Image under the button's content, so another Image put in there
    // could be found in its place.
    play.icon = button.content.GetInChildren<Image>();
    play.enabledIcon = kit::IconSprite("ball");
    play.disabledIcon = kit::IconSprite("lock");
    return play;
}

Object& BuildPulsingArrow(Object& playButton) {
    Object& arrow = playButton.AddChild("MapHintArrow").Sized(Vec2(kArrowSize)).Anchored(Anchor::Left);
    // The arrow's right edge is set on the button's left edge, so it stands wholly outside the
    // button. It starts hidden.
    arrow.Pivoted(Anchor::Right).At({}).SetActive(false);
    arrow.Add<MapHintArrow>();
    // The turn is given to the icon inside, which leaves the arrow object itself unrotated.
    kit::Icon(arrow, "hint_arrow", kArrowSize).object().SetLocalRotation(90);
    return arrow;
}

}  // namespace

void BuildTourTab(MainMenu& menu) {
    Object& tab = menu.Tab(tabEnum::Tour);
    Map& map = BuildMap(tab);
    PlayButton& play = BuildPlayButton(tab);
    TournamentView& view = BuildTournamentPanel(menu, play.object());
    // The tournament panel needs the button to exist first, so its scrim is added later and would
    // cover the button without this move. The practice dialog is built afterwards and still lies
    // over the button.
    play.object().MoveToFront();
    PracticeView& practice = BuildPracticePanel(tab);
    CoachMsgBox& coach = BuildCoachBox(menu.dialogs);

    // The wait box exists only once BuildTournamentPanel has run, so this has to follow it.
    map.playButton = view.playButton = view.tournamentWaitBox->playButton = practice.playButton = play;
    map.tournamentView = play.tournamentView = view;
    map.coachMsgBox = view.coachMsgBox = coach;
    map.practiceView = practice.object();
    map.coachRewardBox = BuildCoachRewardBox(menu.dialogs, menu.topBar.nav);
    view.map = map.object();

    // In the order of the coach's advice: go and play, see to the starter, mind the clock.
    coach.hintArrows = {BuildHintArrow(play.object(), Anchor::Left),
                        BuildHintArrow(view.lineupCards.front()->object(), Anchor::Left).At({0, -46}),
                        BuildHintArrow(view.tournamentWaitBox->object(), Anchor::Left)};
    // This arrow belongs to the map alone and is not among those handed to the tab changer below.
    map.hintArrow = BuildPulsingArrow(play.object());

    auto& screen = tab.Add<TourScreen>();
    screen.tournamentPanel = view.object();
    screen.exitBox = menu.exitBox;

    menu.tabChanger.playButton = play.object();
    // This copies the arrows as they are now, so the coach's list has to be filled before it.
    std::ranges::copy(coach.hintArrows, std::back_inserter(menu.tabChanger.hintArrows));
}

}  // namespace dunkora
