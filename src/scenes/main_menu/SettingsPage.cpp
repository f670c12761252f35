#include "core/links/LinkButtons.h"
#include "core/tutorial/ReplayTutorialButton.h"
#include "platform/storage/Settings.h"
#include "presentation/replay/ToggleRecordingGameWinners.h"
#include "scenes/kit/Kit.h"
#include "scenes/main_menu/MainMenu.h"
#include "scenes/main_menu/MainMenuScene.h"
#include "scenes/online/OnlineDialogs.h"
#include "scenes/shared/SoundSwitches.h"

namespace dunkora {
namespace {

// Low enough that the two panels and the row of links fit between the bars of the shortest canvas.
constexpr float kPanelHeight = 496;
constexpr Vec2 kEntrySize{308, 76};
constexpr Vec2 kLinkSize{260, 64};
constexpr float kFootHeight = 40;
constexpr float kFootInset = 24;
/// Room for its words in two lines, as large as the entries' above.
constexpr Vec2 kReplaySwitchSize{2 * kEntrySize.x + kit::kGap, 92};
/// Where its words break: each of its sayings fits in two lines.
constexpr float kReplayTextWidth = 440;
constexpr float kReplaySwitchGap = 12;
constexpr Insets kPanelInsets{kit::kMargin, 56, kit::kMargin, kit::kMargin};

void BuildSoundPanel(Object& row) {
    auto panel = kit::Panel(row).Sized({516, kPanelHeight});
    kit::Banner(panel, Term{"SOUND"}, 300);
    auto column = kit::Column(panel).Stretched(kPanelInsets).Aligned(Anchor::Top);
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
T& EntryOf(Object& parent, const char* term, const char* icon, Vec2 size = kEntrySize) {
    auto button = Entry(parent, term, icon).Sized(size);
    T& component = button.Add<T>();
    button->onClick = Bind(component, &T::OnClick);
    return component;
}

/// For a device on which recording the game's last play slows it down.
kit::ButtonWidget BuildReplaySwitch(Object& panel) {
    auto button = kit::Secondary(panel, "")
                      .WithIcon("video")
                      .Named("ReplaySwitch")
                      .Sized(kReplaySwitchSize)
                      .Anchored(Anchor::Bottom, {0, kFootInset + kFootHeight + kReplaySwitchGap});
    kit::LabelWidget(button.label.object(), button.label).WithWidth(kReplayTextWidth).Wrapped()->fitHeight = true;
    auto& toggle = button.Add<ToggleRecordingGameWinners>();
    toggle.text = button.label;
    button->onClick = Bind(toggle, &ToggleRecordingGameWinners::OnClick);
    return button;
}

/// Returns the label for the user's support id.
Text& BuildGamePanel(const MainMenu& menu, Object& row) {
    auto panel = kit::Panel(row).Sized({692, kPanelHeight});
    kit::Banner(panel, Term{"GAME"}, 300);
    auto grid = kit::Grid(panel, 2).Named("Entries").Stretched(kPanelInsets).Aligned(Anchor::Top);
    EntryOf<ReplayTutorialButton>(grid, "REPLAY TUTORIAL", "whistle");
    std::vector<kit::ButtonWidget> set{
        Entry(grid, "MY TEAM", "pencil", menu.GoTo(screenEnum::TeamDetails, backAction::Settings)),
        Entry(grid, "STATS", "stats", menu.GoTo(screenEnum::Stats, backAction::Settings)),
        Entry(grid, "CREDITS", "heart", menu.GoTo(screenEnum::Credits, backAction::Settings)),
    };
    BuildAchievementsButton(grid, kEntrySize);
    BuildSocialLoginButton(grid, kEntrySize);
    // Taller than the entries, the switch would draw its words larger than theirs.
    set.push_back(BuildReplaySwitch(panel));
    kit::ShareContentSize(panel, set);

    auto foot = kit::Well(panel, "Foot").Docked(Edge::Bottom, kFootHeight, Insets::Sides(30, kFootInset));
    return *kit::Label(foot, "", kit::kCaption).Stretched(Insets::Sides(kit::kGap, 0));
}

/// Each of these hides itself while its setting is empty.
void BuildLinks(Object& parent, Text& supportId) {
    auto row = kit::Row(parent).Named("Links");
    EntryOf<EmailButton>(row, "SUPPORT", "mail", kLinkSize).supportIdText = supportId;
    EntryOf<EmailButton>(row, "SUGGESTIONS", "mail", kLinkSize).isSuggestion = true;
    EntryOf<RateButton>(row, "RATE THE GAME", "star", kLinkSize);
    auto& storePage = EntryOf<HrefButton>(row, "STORE PAGE", "share", kLinkSize);
    storePage.googlePlayHref = storePage.amazHref = Use<Settings>().Text(Settings::kRatingUrl);
}

}  // namespace

void BuildSettingsPage(MainMenu& menu) {
    auto column = kit::Column(menu.Page(screenEnum::Settings, "SETTINGS")).At({0, -kit::kGap});
    auto panels = kit::Row(column, kit::kMargin);
    BuildSoundPanel(panels);
    BuildLinks(column, BuildGamePanel(menu, panels));
}

}  // namespace dunkora
