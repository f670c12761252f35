/*
 * Builds the kit's bar, countdown, toggle, tab strip and text field from its simpler pieces. Most
 * of the work is wiring: a builder adds the component that runs the widget, hands it the texts and
 * plates it drives, and returns it with its root object. `Toggle` differs in that it returns a
 * button with two finished looks and leaves the choice between them to its owner.
 */
#include "scenes/kit/Controls.h"

#include "scenes/kit/Surfaces.h"

namespace dunkora::kit {
namespace {

// Builds the whole look for one state, so switching means activating one look and deactivating the
// other. Both lie on the same face, and only the "On" look starts active.
Object& ToggleLook(Object& face, std::string_view icon, bool on) {
    Object& look = Group(face, on ? "On" : "Off");
    Icon(look, std::string(icon) + (on ? "_on" : "_off"), 52).Anchored(Anchor::Left, {kGap, 0});

    auto track = Well(look, "Track").Sized({112, 46}).Anchored(Anchor::Right, {-kGap, 0});
    track->radius = 23;
    track->borderWidth = 3;
    track->borderColor = kInk;
    track->color = on ? kGreen : kWell;
    track->bottomColor.reset();
    // The knob covers 46 of the track's 112 units. At -19 the word "ON" sits in the free part
    // while the knob is at the right end, and "OFF" mirrors it.
    Label(track, Term{on ? "ON" : "OFF"}, kStrong).WithTextSize(20).At({on ? -19 : 19, 0});
    auto knob = Card(track, "Knob", on ? kWhite : kMuted).Sized({46, 46}).Anchored(on ? Anchor::Right : Anchor::Left);
    knob->radius = 23;
    knob->lip = 3;
    look.SetActive(on);
    return look;
}

}  // namespace

Widget<ProgressBar> Bar(Object& parent, Color color, Vec2 size) {
    Object& root = parent.AddChild("Bar").Sized(size);
    auto& bar = root.Add<ProgressBar>();
    bar.color = color;
    bar.trackColor = kInk;
    return {root, bar};
}

Widget<Timer> Countdown(Object& parent, Ref<Object> owner, float height) {
    auto time = Amount(parent, "clock", "0:00", height).Named("Timer");
    auto& timer = time.Add<Timer>();
    timer.timeText = time;
    timer.notifyObject = std::move(owner);
    return {time, timer};
}

ToggleWidget Toggle(Object& parent, std::string_view icon, const Words& words, Action action) {
    auto tile = Tile(parent, "Toggle", std::move(action)).Sized({460, 84});
    // The name belongs to the face, not to a look, so it stays put when the looks change. Its
    // insets leave room for the 52 wide icon on the left and the 112 wide track on the right.
    Label(tile.face, words, kStrong).Stretched({84, 0, 140, 0}).Aligned(Anchor::Left);
    return {{tile, *tile}, ToggleLook(tile.face, icon, true), ToggleLook(tile.face, icon, false)};
}

Widget<TabDisplayer> TabStrip(Object& parent, const std::vector<TabEntry>& tabs, std::function<void(int)> onSelect) {
    auto row = Row(parent, kGapSmall).Named("TabStrip").Sized({600, 68}).Shared();
    auto& strip = row.Add<TabDisplayer>();
    strip.activeColor = kOrange;
    strip.notActiveColor = kCard;
    std::vector<ButtonWidget> buttons;
    for (const TabEntry& entry : tabs) {
        // Read before this tab's plate joins `tabImages`, so the first tab gets 0 and the index
        // matches its plate's place in the list.
        const int index = static_cast<int>(strip.tabImages.size());
        // The strip sits on the row that holds the tabs, so the reference lasts as long as they
        // do. `onSelect` may be empty.
        auto tab = TextButton(row, entry.words, kCard, [&strip, onSelect, index] {
            strip.SetActiveTab(index);
            if (onSelect) onSelect(index);
        });
        tab.Named("Tab" + std::to_string(index)).Docked(Edge::Left, 0);
        if (!entry.icon.empty()) tab.WithIcon(entry.icon);
        // Only an empty plain string hides the label, as in an entry with just an icon, whose
        // `words` default to one. A term always shows.
        const auto* plain = std::get_if<std::string>(&entry.words);
        tab.label.object().SetActive(!plain || !plain->empty());
        strip.tabImages.emplace_back(tab.plate);
        buttons.push_back(tab);
    }
    // Waits until the loop is done, because the shared size depends on every tab with its icon.
    ShareContentSize(row, buttons);
    return {row, strip};
}

Widget<InputField> TextField(Object& parent, const Words& placeholder, int maxLength) {
    Object& root = parent.AddChild("TextField").Sized({520, 80});
    auto& paper = root.Add<Box>(Color::Hex(0xdfe9ff), 18);
    paper.bottomColor = kWhite;
    paper.borderWidth = 4;
    paper.borderColor = kInk;
    Icon(root, "pencil", 40).Anchored(Anchor::Right, {-kGap, 0})->color = kGold;

    // The placeholder and the typed text share these insets, so one takes the other's place.
    const Insets writing = Insets::Sides(60, 6);
    auto& field = root.Add<InputField>();
    field.maxLength = maxLength;
    field.placeholder = Label(root, placeholder, {Font::Italic, 30, kSlate}).Stretched(writing);
    field.label = Label(root, "", {Font::Bold, 36, kInk}).Stretched(writing);
    return {root, field};
}

}  // namespace dunkora::kit
