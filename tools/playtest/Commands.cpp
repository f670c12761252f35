/*
 * Carries out one line of a script on the game. The first word picks a handler from a table, and
 * the handler takes its arguments off the line one after another; `expect` and `print` use their
 * next word to pick again from tables of their own. Each read uses a word up, so the order of the
 * reads is the order in which a script must give them. An unknown word, a check that does not hold
 * or a word left over ends in a PlayFailure.
 */
#include "playtest/Commands.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "driver/Autoplay.h"
#include "driver/Career.h"
#include "driver/Driver.h"
#include "driver/Monkey.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/services/BuiltInAds.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Strings.h"
#include "playtest/Line.h"

namespace dunkora {
namespace {

using Command = void (*)(Driver&, Line&);
// The keys are views and do not own their characters, so they must outlive the map; string
// literals do.
template <class T>
using Choices = std::map<std::string_view, T>;

// Takes one word off the line even when it then throws because the word is not among the choices.
template <class T>
T Choose(const Choices<T>& choices, Line& line) {
    const std::string word = line.Word();
    const auto choice = choices.find(word);
    if (choice == choices.end()) throw PlayFailure(fmt::format("\"{}\" is not understood here", word));
    return choice->second;
}

// `otherwise` is built before the call, whether or not the test holds, so a message must not use
// anything that exists only on failure.
void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw PlayFailure(otherwise);
}

// Opens the services first, so that preferences can be set and read before the app is launched.
Preferences& Prefs(Driver& driver) {
    driver.Open();
    return Use<Preferences>();
}

void Set(Driver& driver, Line& line) {
    const std::string key = line.Word();
    // Quotes decide the type that is stored: `set x "5"` stores a string and `set x 5` an integer.
    if (line.NextIsQuoted())
        Prefs(driver).SetString(key, line.Word());
    else
        Prefs(driver).SetInt(key, line.Integer());
}

void Until(Driver& driver, Line& line) {
    // The three waits have the same signature, so one kind of member pointer serves for all of
    // them.
    static const Choices<void (Driver::*)(std::string_view, double)> kinds{
        {"scene", &Driver::UntilScene}, {"text", &Driver::UntilText}, {"file", &Driver::UntilFile}};
    const auto until = Choose(kinds, line);
    const std::string what = line.Word();
    (driver.*until)(what, line.NumberOr(Driver::kPatience));
}

void Tap(Driver& driver, Line& line) {
    // Read on its own line, because the order in which a call's arguments are evaluated is not
    // fixed and each read moves the line on.
    const std::string button = line.Word();
    driver.Tap(button, line.NumberOr(Driver::kPatience));
}

void TapUntil(Driver& driver, Line& line) {
    constexpr int kMostTaps = 200;
    const std::string button = line.Word();
    const std::string text = line.Word();
    // Looks at the live buttons only, so a covered or disabled one does not count as offered.
    const auto isOffered = [&] {
        return std::ranges::any_of(LiveButtons(), [&](const SeenButton& seen) { return seen.Matches(button); });
    };
    // The text is looked for before each tap, so nothing is tapped if it shows from the start, and
    // a button that stays beside it is not pressed again. The limit ends a loop in which the
    // button keeps coming back without the text.
    for (int taps = 0; taps < kMostTaps; ++taps) {
        Require(driver.RunUntil([&] { return IsTextVisible(text) || isOffered(); }), "neither of the two appeared");
        if (IsTextVisible(text)) return;
        driver.Tap(button);
        // A button may linger for a moment after its press.
        driver.Wait(0.5);
    }
    throw PlayFailure("that text never appeared");
}

void Touch(Driver& driver, Line& line) {
    static const Choices<TouchPhase> phases{
        {"down", TouchPhase::Began}, {"move", TouchPhase::Held}, {"up", TouchPhase::Ended}};
    const TouchPhase phase = Choose(phases, line);
    const int id = line.Integer();
    // Inside braces the reads go from left to right, so x comes before y in the script.
    driver.Finger(phase, id, {line.Number(), line.Number()});
    driver.Frame();
}

void UseKey(Driver& driver, Line& line) {
    // No value stands for a whole press, which is left to PressKey. The other two post a single
    // edge, so a script can hold a key down over several lines.
    static const Choices<std::optional<bool>> edges{{"down", true}, {"up", false}, {"press", std::nullopt}};
    const std::optional<bool> down = Choose(edges, line);
    const std::string name = line.Word();
    const std::optional<Key> key = Input::KeyNamed(name);
    // Throws before `key` is dereferenced below.
    Require(key.has_value(), "there is no key " + name);
    if (!down) return driver.PressKey(*key);
    Input::Post(KeyEvent{*key, *down});
    driver.Frame();
}

void RunCareer(Driver& driver, Line& line) {
    const CareerReport career = PlayCareer(driver, line.Integer());
    fmt::print("{} titles, {} of them women's, in {} matches with {} lost; {} signings, {} upgrades, {:.0f} s waited\n",
               career.titles, career.womensTitles, career.matches, career.losses, career.signings, career.upgrades,
               career.secondsWaited);
}

void SetAdFault(Driver& driver, Line& line) {
    using enum BuiltInAds::Fault;
    static const Choices<BuiltInAds::Fault> faults{
        {"work", None}, {"fail-to-load", FailsToLoad}, {"never-close", NeverCloses}};
    // The services must be open before the ads can be looked up. The cast is to a reference, so
    // ads of any other class make it throw rather than yield null.
    driver.Open();
    dynamic_cast<BuiltInAds&>(Use<Ads>()).SetFault(Choose(faults, line));
}

std::string PrefText(const Preferences& prefs, const std::string& key) {
    const PreferenceValue* value = prefs.Find(key);
    // Prints by the type that is stored: a string as it is, an array of integers as `1,2,3`, and
    // an integer as digits. A key with no value skips both tests and gets what GetInt returns for
    // it.
    if (value && std::holds_alternative<std::string>(*value)) return prefs.GetString(key);
    if (value && !std::holds_alternative<int>(*value)) return fmt::to_string(fmt::join(prefs.GetIntArray(key), ","));
    return fmt::to_string(prefs.GetInt(key));
}

/// Of the preferences that `keys` names, with "+" between them.
long long PrefSum(const Preferences& prefs, const std::string& keys) {
    // Wider than the int values it adds: two of 2,000,000,000 make 4,000,000,000, which does not
    // fit into 32 bits.
    long long sum = 0;
    for (const std::string& key : Split(keys, '+')) sum += prefs.GetInt(key);
    return sum;
}

void ExpectPref(Driver& driver, Line& line) {
    using Order = std::strong_ordering;
    // Each test sees only how the left side is ordered against the right, so the same table serves
    // strings and numbers. With 7 against 5 the order is greater, so `>`, `>=` and `!=` hold.
    static const Choices<bool (*)(Order)> tests{
        {"==", [](Order o) { return o == 0; }}, {"!=", [](Order o) { return o != 0; }},
        {"<", [](Order o) { return o < 0; }},   {"<=", [](Order o) { return o <= 0; }},
        {">", [](Order o) { return o > 0; }},   {">=", [](Order o) { return o >= 0; }},
    };
    const Preferences& prefs = Prefs(driver);
    const std::string key = line.Word();
    const auto holds = Choose(tests, line);
    // A quoted value is compared as text, character by character, so "10" comes before "9". An
    // unquoted one is compared as a number, and there the key may name a sum such as `a+b`.
    if (line.NextIsQuoted()) {
        Require(holds(prefs.GetString(key) <=> line.Word()), fmt::format("{} is {}", key, PrefText(prefs, key)));
    } else {
        const long long sum = PrefSum(prefs, key);
        Require(holds(sum <=> line.Integer()), fmt::format("{} is {}", key, sum));
    }
}

void ExpectSoundOn(Driver&, Line&) {
    const Mixer& mixer = Use<Mixer>();
    Require(!mixer.IsListenerPaused(), "the listener is paused");
    // The comparison is exact: a listener that is louder fails just as a quieter one does.
    Require(mixer.ListenerVolume() == Mixer::kNormalListenerVolume,
            fmt::format("the listener's volume is {}", mixer.ListenerVolume()));
}

/// Neither covers any part of the other, so neither hides the other; both must be on the screen.
void ExpectApart(Driver&, Line& line) {
    // Declarators in one declaration are evaluated in order, so the first word does go to `first`.
    const std::string first = line.Word(), second = line.Word();
    const std::vector<Bounds> firstAreas = DrawnAreas(first), secondAreas = DrawnAreas(second);
    // Without these two tests a misspelt name would pass, as the loops would have no pair to
    // compare.
    Require(!firstAreas.empty(), first + " is not on the screen");
    Require(!secondAreas.empty(), second + " is not on the screen");
    for (const Bounds& a : firstAreas)
        for (const Bounds& b : secondAreas) {
            const Bounds overlap = a.Intersection(b);
            Require(overlap.IsEmpty(), fmt::format("they overlap by {:.0f}x{:.0f} pixels at {:.0f},{:.0f}",
                                                   overlap.Size().x, overlap.Size().y, overlap.min.x, overlap.min.y));
        }
}

void Expect(Driver& driver, Line& line) {
    static const Choices<Command> kinds{
        {"pref", ExpectPref},
        {"sound-on", ExpectSoundOn},
        {"time-running", [](Driver&, Line&) { Require(Time::Scale() > 0, "the time scale is 0"); }},
        {"scene", [](Driver&, Line& l) { Require(Scene::Name() == l.Word(), "that is not the scene"); }},
        {"text", [](Driver&, Line& l) { Require(IsTextVisible(l.Word()), "that text is not on the screen"); }},
        {"no-text", [](Driver&, Line& l) { Require(!IsTextVisible(l.Word()), "that text is on the screen"); }},
        {"apart", ExpectApart},
    };
    // Lets a check come before any launch, since the services it looks up are open by then.
    driver.Open();
    Choose(kinds, line)(driver, line);
}

void PrintLine(const std::string& text) {
    // A text of several lines is printed as one, so that each line of output stands for one item.
    fmt::print("{}\n", ReplaceAll(text, "\n", " "));
}

void PrintTexts(Driver&, Line&) {
    for (const SeenText& text : VisibleTexts()) PrintLine(text.shown);
}

/// Each as something that `tap` takes.
void PrintButtons(Driver&, Line&) {
    for (const SeenButton& button : LiveButtons()) {
        // A missing name, or the name "Button", does not tell buttons apart, so the first label is
        // printed in its place. A button without labels keeps its name all the same.
        const bool unnamed = button.object->name.empty() || button.object->name == "Button";
        PrintLine(unnamed && !button.labels.empty() ? button.labels.front().shown : button.object->name);
    }
}

void Print(Driver& driver, Line& line) {
    static const Choices<Command> kinds{
        {"scene", [](Driver&, Line&) { PrintLine(Scene::Name()); }},
        {"texts", PrintTexts},
        {"buttons", PrintButtons},
        {"pref", [](Driver& d, Line& l) { PrintLine(PrefText(Prefs(d), l.Word())); }},
    };
    driver.Open();
    Choose(kinds, line)(driver, line);
}

// Lambdas without captures turn into plain function pointers, so they can stand beside the named
// handlers. A new handler must read exactly the words it needs, because RunLine rejects the rest.
const Choices<Command> kCommands{
    {"set", Set},
    {"launch", [](Driver& driver, Line&) { driver.Launch(); }},
    {"profile", [](Driver& driver, Line& line) { driver.SwitchProfile(line.Word()); }},
    {"delete-profile", [](Driver& driver, Line&) { driver.DeleteProfile(); }},
    {"wait", [](Driver& driver, Line& line) { driver.Wait(line.Number()); }},
    {"background", [](Driver& driver, Line& line) { driver.Background(line.Number()); }},
    {"ads", SetAdFault},
    {"until", Until},
    {"tap", Tap},
    {"tap-until", TapUntil},
    {"touch", Touch},
    {"key", UseKey},
    {"type", [](Driver& driver, Line& line) { driver.Type(line.Word()); }},
    {"autoplay", [](Driver& driver, Line& line) { Autoplay(driver, line.NumberOr(kLongestAutoplay)); }},
    {"career", RunCareer},
    {"bags", [](Driver& driver, Line& line) { OpenBags(driver, line.Integer()); }},
    {"zindles", [](Driver& driver, Line& line) { DropZindles(driver, line.Integer()); }},
    {"monkey", [](Driver& driver, Line& line) { RunMonkey(driver, line.Integer()); }},
    {"expect", Expect},
    {"print", Print},
    {"shot", [](Driver& driver, Line& line) { driver.Shot(line.Word()); }},
};

}  // namespace

void RunLine(Driver& driver, std::string_view text) {
    Line line(text);
    // A blank line, or one that holds only a comment, has no words and does nothing.
    if (line.IsEmpty()) return;
    Choose(kCommands, line)(driver, line);
    // Tested last because only the handler knows how many words it takes. The command has been
    // carried out by then, and its effects stay when this throws.
    Require(line.IsEmpty(), "the line has words left over");
}

}  // namespace dunkora
