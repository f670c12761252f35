/*
 * Builds modal dialogs, the coach and the reward box, with the actions that open and close them.
 * `Overlay` is the base: a hidden root with a dimming scrim, a content group and an `Entrance`, to
 * which `Dialog` adds a panel, a banner and a body. Activating the root runs the `Entrance`, which
 * takes the next sorting order from a counter that all dialogs share and plays the pop.
 */
#include "scenes/kit/Dialogs.h"

#include "core/dialog/DialogButtons.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Services.h"
#include "scenes/kit/Buttons.h"

namespace dunkora::kit {
namespace {

constexpr float kPopSeconds = 0.22f;
constexpr float kPopStartScale = 0.85f;
constexpr float kTitleRoom = 48;
constexpr float kFootMargin = 32;

struct DialogStack {
    // The last order handed out. The first dialog shown gets 1001 and the next 1002, and a dialog
    // shown again takes a new number, which puts it in front once more.
    int frontOrder = 1000;
};

/// Brings a dialog to the front and pops it in.
class Entrance final : public Component {
public:
    Entrance(SortingGroup& group, Object& content) : group_(group), content_(content) {}

private:
    // Resets alpha and scale before the tweens start, so a dialog that was closed halfway through
    // its pop begins afresh.
    void OnEnable() override {
        group_->sortingOrder = ++PerLaunch<DialogStack>().frontOrder;
        object().alpha = 0;
        // Takes 0.11 seconds, half as long as the pop, so the dialog is opaque while it still
        // grows.
        Tween::Fade(object(), 1, kPopSeconds / 2).Unscaled();
        // Only the content is scaled. Scaling the root would draw the scrim in from the screen's
        // edges.
        content_->SetLocalScale(kPopStartScale);
        Tween::Scale(*content_, {1, 1}, kPopSeconds).With(Ease::OutBack).Unscaled();
    }

    Ref<SortingGroup> group_;
    Ref<Object> content_;
};

// Marks the dialog as taking the back key as well as adding the closer. `Close` is called only for
// an empty action, since it adds a component to the root.
void TakeBackKey(Object& root, ModalDialog& dialog, Action action) {
    auto& backKey = root.Add<BackKeyCloser>();
    backKey.dialog = &dialog;
    dialog.takesBackKey = true;
    backKey.close = action ? std::move(action) : Close(root);
}

}  // namespace

OverlayWidget OverlayWidget::ClosedByBackKey(Action action) const {
    TakeBackKey(object(), **this, std::move(action));
    return *this;
}

OverlayWidget Overlay(Object& parent, std::string name) {
    Object& root = Group(parent, std::move(name));
    // Comes before the `Entrance` is added, so that building an overlay neither uses up an order
    // nor starts the pop.
    root.SetActive(false);
    Group(root, "Scrim").Stretched(Insets::All(-2)).Add<Box>(Color::Hex(0x050920, 0.74f));
    Object& content = Group(root, "Content");
    root.Add<Entrance>(root.Add<SortingGroup>(), content);
    return {{root, root.Add<ModalDialog>()}, content};
}

DialogWidget Dialog(Object& parent, std::string name, const Words& title, Vec2 size) {
    auto overlay = Overlay(parent, std::move(name));
    auto panel = Panel(overlay.content).Sized(size).At({0, -kGap});
    Object& body = panel.object().AddChild("Body").Stretched({kMargin, kTitleRoom, kMargin, kFootMargin});
    // The banner stays 220 narrower than the panel but never wider than 520: a panel of 680 gets
    // 460, one of 800 gets 520.
    return {{overlay, *overlay}, panel, *Banner(panel, title, std::min(size.x - 220, 520.f)), body};
}

DialogWidget DialogWidget::WithCloseButton(Action action) const {
    // Filled in before it is passed on, so the back key and the cross share one action and the
    // default adds a single `CloseButton` component.
    if (!action) action = Close(object());
    ClosedByBackKey(action);
    IconButton(panel, "close", std::move(action), kRed, 68)
        .Named("CloseButton")
        .CentredOn(Anchor::TopRight, {-14, -10});
    return *this;
}

DialogWidget DialogWidget::ClosedByBackKey(Action action) const {
    TakeBackKey(object(), **this, std::move(action));
    return *this;
}

LayoutWidget ButtonRow(const DialogWidget& dialog) {
    // Sets the body's insets anew, with the foot raised by a button's height and a gap, so the
    // content ends above the row.
    dialog.body.Stretched({kMargin, kTitleRoom, kMargin, kFootMargin + kButtonSize.y + kGap});
    return Row(dialog.panel, kMargin).WithHeight(kButtonSize.y).Anchored(Anchor::Bottom, {0, kFootMargin});
}

CoachWidget Coach(Object& parent, const Words& heading, const Words& body) {
    Object& root = parent.AddChild("Coach").Sized({1040, 420}).Anchored(Anchor::Bottom);
    auto portrait = Picture(root, "ui/coach", {360, 420}).Anchored(Anchor::BottomLeft, {0, -10});

    // Starts where the 360 wide portrait ends. The 96 left below the bubble give room to the lower
    // half of the buttons, which are centred on its edge.
    Object& bubble = root.AddChild("Bubble").Stretched({360, 10, 0, 96});
    bubble.AddChild("Shadow").Stretched({0, 10, 0, -10}).Add<Box>(kInk.WithAlpha(0.5f), 32).softness = 16;
    Group(bubble, "Paper").Add<Box>(kWhite, 32);
    Picture(bubble, "ui/bubble_tail", {72, 72}).Anchored(Anchor::Left, {-58, -kGap});
    auto title = Label(bubble, heading, {Font::Title, 46, kOrange}).Docked(Edge::Top, 56, {32, 20, 32, 0});
    auto speech = Label(bubble, body, {Font::Bold, 30, kNavy}).Stretched({36, 80, 36, 64}).Wrapped();
    auto buttons = Row(bubble, kMargin).WithHeight(kButtonSize.y).CentredOn(Anchor::Bottom);
    return {{root, *portrait}, bubble, *title, *speech, buttons};
}

Widget<MessageBox> RewardBox(Object& parent) {
    auto dialog = Dialog(parent, "MessageBox", Term{"REWARD RECEIVED"}, {620, 440});
    auto& box = dialog.Add<MessageBox>();
    // The banner is also the box's message text, so whatever is written to `bodyText` replaces
    // "REWARD RECEIVED".
    box.bodyText = dialog.title;

    Sunburst(dialog.body, 340).At({0, kMargin});
    box.picture = Icon(dialog.body, "gold", 150).At({0, 36});
    auto amounts = Row(dialog.body, kMargin).WithHeight(64).Anchored(Anchor::Bottom);
    box.amount = Label(amounts, "", kNumber).WithTextSize(56).Coloured(kGold);
    auto cash = Amount(amounts, "cash", "", 64).Hidden();
    // One widget fills both fields: the row is what gets shown or hidden, and its text takes the
    // number.
    box.cashAmountHolder = cash;
    box.cashAmount = cash;
    box.continueButtonText = Primary(ButtonRow(dialog), Term{"CONTINUE"}, Bind(box, &MessageBox::ContinueButton)).label;
    return {dialog, box};
}

// Each call adds another component to the target, so make the action once and copy it if several
// buttons need it.
Action Open(Object& target) {
    auto& opener = target.Add<ShowDialogButton>();
    opener.objectToShow = target;
    return Bind(opener, &ShowDialogButton::OnClick);
}

Action Close(Object& target) {
    auto& closer = target.Add<CloseButton>();
    closer.objectToClose = target;
    return Bind(closer, &CloseButton::Close);
}

}  // namespace dunkora::kit
