/*
 * Builds the achievements dialog and two buttons, one for social login and one for achievements.
 * The list gets a card for each entry of achievements::kAll, and AchievementsView keeps the parts
 * of it that show progress. SocialPlatform holds a callback that activates the dialog, so other
 * code can open it without a reference to it.
 */
#include "online/model/SocialPlatform.h"
#include "online/social/AchievementsView.h"
#include "online/social/SocialButtons.h"
#include "scenes/kit/Kit.h"
#include "scenes/online/OnlineDialogs.h"

namespace dunkora {
namespace {

/// Low enough for a fifth row to peep in, which shows that the list scrolls.
constexpr Vec2 kCardSize{520, 110};
constexpr float kTextLeft = 116;

AchievementsView::Card BuildCard(Object& grid, const Achievement& achievement) {
    auto card = kit::Card(grid).Sized(kCardSize);
    auto icon = kit::Icon(card, achievement.icon, 84).Anchored(Anchor::Left, {kit::kGap, 3});
    auto mark = kit::Icon(icon, "check", 40).CentredOn(Anchor::BottomRight, {-8, 10}).Hidden();

    // Both texts come from the achievement's id: an id of X gives the keys ACHIEVEMENT X and
    // ACHIEVEMENT X GOAL, so a new achievement needs both of them.
    const auto term = "ACHIEVEMENT " + std::string(achievement.id);
    kit::Label(card, Term{term}, kit::kStrong)
        .Docked(Edge::Top, 34, {kTextLeft, 8, kit::kGap, 0})
        .Aligned(Anchor::Left);
    kit::Label(card, Term{term + " GOAL"}, kit::kCaption)
        .Docked(Edge::Top, 28, {kTextLeft, 39, kit::kGap, 0})
        .Aligned(Anchor::Left);
    auto bar = kit::Bar(card, kit::kGreen).Docked(Edge::Bottom, 24, {kTextLeft, 0, kit::kGap, 16});
    return {achievement, icon, mark, bar, kit::Label(bar, "", kit::kStrong).WithTextSize(18)};
}

}  // namespace

void BuildAchievementsView(Object& canvas) {
    auto dialog = kit::Dialog(canvas, "AchievementsView", Term{"ACHIEVEMENTS"}, {1116, 620}).WithCloseButton();
    auto& view = dialog.Add<AchievementsView>();
    view.summary = kit::Amount(dialog.panel, "medal", "", 40).Anchored(Anchor::TopLeft, {kit::kMargin + 4, -10});

    auto well = kit::Well(dialog.body).Stretched({0, kit::kGapSmall, 0, 0});
    auto list = kit::ScrollList(well, Layout::Flow::Grid).Stretched(Insets::All(kit::kGapSmall));
    for (const auto& achievement : achievements::kAll) view.cards.push_back(BuildCard(list->Content(), achievement));

    // SocialPlatform has one such callback, so the view built last is the one that opens.
    SocialPlatform::Instance().openAchievementsView = Bind(dialog.object(), &Object::SetActive, true);
}

Object& BuildSocialLoginButton(Object& parent, Vec2 size) {
    Object& root = parent.AddChild("SocialLogin").Sized(size);
    auto& login = root.Add<SocialLoginButton>();
    // The status text and the button lie over the same area; login holds both, along with the
    // button's label.
    login.status = kit::Label(kit::Well(root).Stretched(Insets::All(4)), "").Stretched(Insets::All(kit::kGapSmall));
    auto button = kit::Secondary(root, "", Bind(login, &SocialLoginButton::OnClick));
    login.button = button.WithIcon("player").Named("SocialLoginButton").Stretched();
    login.label = button.label;
    return root;
}

Object& BuildAchievementsButton(Object& parent, Vec2 size) {
    auto button =
        kit::Secondary(parent, Term{"ACHIEVEMENTS"}).WithIcon("medal").Named("AchievementsButton").Sized(size);
    // Bound after the button is made, because the handler is a component on that same button.
    button->onClick = Bind(button.Add<ShowAchievementsButton>(), &ShowAchievementsButton::OnClick);
    return button;
}

}  // namespace dunkora
