#include "core/links/LinkButtons.h"
#include "core/tutorial/ReplayTutorialButton.h"
#include "platform/storage/Settings.h"
#include "scenes/kit/Kit.h"
#include "scenes/main_menu/MainMenu.h"
#include "scenes/main_menu/MainMenuScene.h"
#include "scenes/online/OnlineDialogs.h"
#include "scenes/shared/SoundSwitches.h"

namespace dunkora {
namespace {

constexpr float kPanelHeight = 520;
constexpr Vec2 kEntrySize{308, 74};
constexpr Insets kPanelInsets{kit::kMargin, 56, kit::kMargin, kit::kMargin};

void BuildSoundPanel(Object& row) {
    auto panel = kit::Panel(row).Sized({516, kPanelHeight});
    kit::Banner(panel, Term{"SOUND"}, 300);
    auto column = kit::Column(panel, kit::kMargin).Stretched(kPanelInsets).Padded({0, 8, 0, 0}).Aligned(Anchor::Top);
    auto master = BuildSoundSwitch(column, SoundSwitch::Master);
    master->isSettingsScreen = true;
    master->musicButton = BuildSoundSwitch(column, SoundSwitch::Music);
    master->commentatorButton = BuildSoundSwitch(column, SoundSwitch::Commentator);
    BuildSoundSwitch(column, SoundSwitch::Vibration);
}

kit::ButtonWidget Entry(Object& grid, const char* term, const char* icon, kit::Action action = {}) {
    return kit::Secondary(grid, Term{term}, std::move(action)).WithIcon(icon).Sized(kEntrySize);
}

/// An entry that is run by a component of its own.
template <class T>
T& EntryOf(Object& grid, const char* term, const char* icon) {
    auto button = Entry(grid, term, icon);
    T& component = button.Add<T>();
    button->onClick = Bind(component, &T::OnClick);
    return component;
}

void BuildGamePanel(const MainMenu& menu, Object& row) {
    auto panel = kit::Panel(row).Sized({692, kPanelHeight});
    kit::Banner(panel, Term{"GAME"}, 300);
    auto grid = kit::Grid(panel, 2, 12).Named("Entries").Stretched(kPanelInsets).Aligned(Anchor::Top);
    EntryOf<ReplayTutorialButton>(grid, "REPLAY TUTORIAL", "whistle");
    Entry(grid, "MY TEAM", "pencil", menu.GoTo(screenEnum::TeamDetails, backAction::Settings));
    Entry(grid, "STATS", "stats", menu.GoTo(screenEnum::Stats, backAction::Settings));
    Entry(grid, "CREDITS", "heart", menu.GoTo(screenEnum::Credits, backAction::Settings));
    BuildAchievementsButton(grid, kEntrySize);
    BuildSocialLoginButton(grid, kEntrySize);

    EntryOf<EmailButton>(grid, "SUPPORT", "mail").supportIdText =
        kit::Label(panel, "", kit::kCaption).Docked(Edge::Bottom, 26, Insets::Sides(kit::kMargin, 14));
    EntryOf<EmailButton>(grid, "SUGGESTIONS", "mail").isSuggestion = true;
    EntryOf<RateButton>(grid, "RATE THE GAME", "star");
    auto& storePage = EntryOf<HrefButton>(grid, "STORE PAGE", "share");
    storePage.googlePlayHref = storePage.amazHref = Use<Settings>().Text(Settings::kRatingUrl);
}

}  // namespace

void BuildSettingsPage(MainMenu& menu) {
    auto row = kit::Row(menu.Page(screenEnum::Settings, "SETTINGS"), kit::kMargin).At({0, -kit::kGap});
    BuildSoundPanel(row);
    BuildGamePanel(menu, row);
}

}  // namespace dunkora
