/*
 * Plays the game at random through a Driver. Every act first makes sure that the screen offers
 * something to do, may type into a focused field, then carries out one weighted action and ends
 * with a short pause. The touching actions all go through one stroke routine, which drops a touch
 * that would start on something off limits. One seeded generator supplies the randomness, so the
 * number and order of draws decide how the rest of a run goes.
 */
#include "driver/Monkey.h"

#include <random>

#include "driver/Driver.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Pointers.h"

namespace dunkora {
namespace {

constexpr int kFinger = 900;
constexpr Key kKeys[] = {Key::Escape, Key::Space, Key::Left, Key::Right, Key::Up, Key::Return};
constexpr const char* kTypedTexts[] = {"Monkeys", "", "  x ", "Ёжики в тумане", "A name much too long for any team"};

// Climbs through the parents, so a tag bars everything beneath the object that bears it. Null,
// which also ends the climb above the root, is not off limits.
bool IsOffLimits(const Object* object) {
    return object && (object->tag == "DevTool" || object->tag == "Quit" || IsOffLimits(object->Parent()));
}

class Monkey {
public:
    /// It has dice of its own, so that it leaves the game's draws as they are.
    explicit Monkey(Driver& driver) : driver_(driver), dice_(driver.options.engine.seed + Time::FrameCount()) {}

    void Act() {
        struct Action {
            int weight;
            void (Monkey::*act)();
        };
        // The weights add up to 100, the sides of the die rolled below, so one action is always
        // taken; raise one and another must give way. A roll of 60 is 5 after TapButton's 55 and
        // -5 after DoubleTap's 10, so it double-taps.
        static constexpr Action kActions[] = {
            {55, &Monkey::TapButton}, {10, &Monkey::DoubleTap}, {8, &Monkey::TapAnywhere}, {6, &Monkey::Hold},
            {5, &Monkey::Drag},       {8, &Monkey::PressKey},   {6, &Monkey::Idle},        {2, &Monkey::LeaveApp},
        };
        ExpectWayOn();
        if (InputField::Focused() && Roll(2) == 0) driver_.Type(Pick(kTypedTexts));
        int roll = Roll(100);
        for (const Action& action : kActions)
            if ((roll -= action.weight) < 0) {
                (this->*action.act)();
                break;
            }
        driver_.Wait(Fraction() * 0.4);
    }

private:
    // From 0 to `sides` - 1. `sides` must be above 0, as it is the divisor.
    int Roll(int sides) { return static_cast<int>(dice_() % static_cast<unsigned>(sides)); }
    // From 0 to 0.999, never 1, which keeps a random pixel short of the far edges of the screen.
    float Fraction() { return static_cast<float>(Roll(1000)) / 1000; }
    // `items` must not be empty, or Roll would divide by zero; SomeButton tests for that before it
    // picks.
    template <class Items>
    std::ranges::range_value_t<Items> Pick(const Items& items) {
        return items[Roll(static_cast<int>(std::size(items)))];
    }

    static std::vector<SeenButton> AllowedButtons() {
        std::vector<SeenButton> buttons = LiveButtons();
        std::erase_if(buttons, [](const SeenButton& button) { return IsOffLimits(button.object.Get()); });
        return buttons;
    }

    void ExpectWayOn() {
        // A match that is running is its own way on.
        const auto hasWayOn = [] {
            return (Scene::Name() == "GamePlay" && Time::Scale() > 0) || !AllowedButtons().empty();
        };
        // The condition is asked again as frames go by, for up to the default patience, so a
        // screen that is still changing gets time to offer a button.
        if (!driver_.RunUntil(hasWayOn)) throw PlayFailure("the screen offers no way on");
    }

    static bool IsSafe(Vec2 pixel) {
        const Control* control = Pointers::ControlAt(pixel);
        return !control || !IsOffLimits(&control->object());
    }

    // Braces evaluate from left to right, so x is drawn before y and a seed gives the same pixels
    // everywhere.
    Vec2 Anywhere() { return Vec2{Fraction(), Fraction()} * Screen::Size(); }

    Vec2 SomeButton() {
        const std::vector<SeenButton> buttons = AllowedButtons();
        return buttons.empty() ? Anywhere() : Pick(buttons).middle;
    }

    void Stroke(Vec2 from, Vec2 to, double seconds) {
        if (!IsSafe(from)) return;
        // A finger's change takes effect in the next frame, so a frame follows both the start and
        // the end. Finger wants fractions of the screen, hence the divisions of pixels by its
        // size.
        driver_.Finger(TouchPhase::Began, kFinger, from / Screen::Size());
        driver_.Frame();
        driver_.Wait(seconds / 2);
        driver_.Finger(TouchPhase::Held, kFinger, (from + to) / 2.f / Screen::Size());
        driver_.Wait(seconds / 2);
        driver_.Finger(TouchPhase::Ended, kFinger, to / Screen::Size());
        driver_.Frame();
    }

    void TapAt(Vec2 pixel) { Stroke(pixel, pixel, 0); }
    void TapButton() { TapAt(SomeButton()); }
    void TapAnywhere() { TapAt(Anywhere()); }
    void DoubleTap() {
        // Picked once, so that both taps land on the same pixel even if the first changes what
        // lies there. Stroke tests the pixel again for the second.
        const Vec2 pixel = SomeButton();
        TapAt(pixel);
        TapAt(pixel);
    }
    void Hold() {
        const Vec2 pixel = Anywhere();
        Stroke(pixel, pixel, Fraction());
    }
    void Drag() {
        // Drawn on its own line because the order in which a call's arguments are evaluated is not
        // fixed, and it would decide which draw is the start.
        const Vec2 from = Anywhere();
        Stroke(from, Anywhere(), 0.2);
    }
    void PressKey() { driver_.PressKey(Pick(kKeys)); }
    void Idle() { driver_.Wait(Fraction() * 4); }
    // One absence in four may last up to 99,999 seconds, more than a day; the others stay under a
    // minute.
    void LeaveApp() { driver_.Background(Roll(4) == 0 ? Roll(100'000) : Roll(60)); }

    Driver& driver_;
    std::mt19937_64 dice_;
};

}  // namespace

void RunMonkey(Driver& driver, int actions) {
    // The dice are seeded with the frame count when the Monkey is built, so this frame has to come
    // first.
    driver.Frame();
    Monkey monkey(driver);
    for (int i = 0; i < actions; ++i) monkey.Act();
}

}  // namespace dunkora
