/*
 * Builds the practice dialog, with a short message and one button each for men and women. A button
 * carries its own PracticePlayButton, which knows the gender and takes the click, and the returned
 * PracticeView still needs its play button from BuildTourTab.
 */
#include "career/entries/PracticeView.h"
#include "career/entries/QuickGameButtons.h"
#include "scenes/main_menu/tour/TourPanels.h"

namespace dunkora {
namespace {

void BuildPracticeButton(Object& row, bool female) {
    auto button = kit::TextButton(row, Term{female ? "WOMEN" : "MEN"}, female ? kit::kPurple : kit::kBlue, {})
                      .WithIcon(female ? "female" : "male")
                      .Named(female ? "PracticeWomenButton" : "PracticeMenButton");
    auto& play = button.Add<PracticePlayButton>();
    play.female = female;
    // The button starts with an empty action because its handler is a component on the button
    // itself and can only be bound once it has been added.
    button->onClick = Bind(play, &PracticePlayButton::OnClick);
    // Only the women's button gets a lock, tied to having a female starter signed; the men's has
    // none.
    if (female) kit::Lock(button, Term{"ENTER CHARLOTTE TOURNAMENT"})->mustHaveFemaleStarterSigned = true;
}

}  // namespace

PracticeView& BuildPracticePanel(Object& tab) {
    auto dialog = kit::Dialog(tab, "PracticePanel", "", {760, 420});
    auto& view = dialog.Add<PracticeView>();
    view.heading = dialog.title;
    dialog.WithCloseButton(Bind(view, &PracticeView::ClosePractice));

    auto row = kit::ButtonRow(dialog);
    BuildPracticeButton(row, false);
    BuildPracticeButton(row, true);

    auto message = kit::Row(dialog.body, kit::kGapLarge);
    Object& props = message.object().AddChild("Props").Sized({210, 190});
    kit::Icon(props, "hoop", 170).At({0, 14});
    kit::Icon(props, "cone", 84).At({-70, -50});
    kit::Icon(props, "ball", 68).At({72, -58});
    kit::Paragraph(message, Term{"PRACTICE DESC"}, 400).Aligned(Anchor::Left);
    return view;
}

}  // namespace dunkora
