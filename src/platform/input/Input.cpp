/*
 * Turns queued events into one frame's picture of touches, mouse, keys and text. BeginFrame clears
 * what lasts a single frame, then applies events in order until one answers false because it would
 * hide a change already made this frame. That event and those behind it wait for the next frame.
 * Key edges are also gathered in `latched`, which BeginStep hands to one physics step.
 */
#include "platform/input/Input.h"

#include <utility>

#include <SDL.h>

#include "platform/input/InputState.h"
#include "platform/scene/Services.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

InputState& State() {
    return PerLaunch<InputState>();
}

const InputState::Edges& CurrentEdges() {
    return Time::InPhysicsStep() ? State().step : State().frame;
}

std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

}  // namespace

void InputState::BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) touch.phase = TouchPhase::Held;
    mousePressed = mouseReleased = false;
    wheel = {};
    frame = {};
    typed.clear();

    while (!queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue.front()))
        queue.pop_front();
    // Edges add up over frames that have no step. If a key goes down in frame 1 and the next step
    // comes in frame 3, that step still sees the press, while a second step in frame 3 finds
    // `latched` empty.
    latched.pressed |= frame.pressed;
    latched.released |= frame.released;
}

void InputState::BeginStep() {
    step = std::exchange(latched, {});
}

bool InputState::Apply(const Touch& event) {
    const auto touch = std::ranges::find(touches, event.id, &Touch::id);
    if (touch == touches.end()) {
        if (event.phase == TouchPhase::Began) touches.push_back(event);
        return true;
    }
    // A touch that began or ended this frame takes no more events until the next, so a quick tap
    // still shows as Began in one frame and Ended in a later one. Moves of a held touch merge, and
    // the last position wins.
    if (touch->phase != TouchPhase::Held) return false;
    touch->position = event.position;
    if (event.phase == TouchPhase::Ended) touch->phase = TouchPhase::Ended;
    return true;
}

bool InputState::Apply(const KeyEvent& event) {
    const std::size_t bit = Bit(event.key);
    // Repeats of a key already down, and keys beyond the range of `held`, are used up without an
    // edge.
    if (bit >= held.size() || held[bit] == event.down) return true;
    if (frame.pressed[bit] || frame.released[bit]) return false;
    held[bit] = event.down;
    (event.down ? frame.pressed : frame.released).set(bit);
    return true;
}

bool InputState::Apply(const MouseEvent& event) {
    if (mousePressed || mouseReleased) return false;
    mouse = event.position;
    mousePressed = event.phase == TouchPhase::Began;
    // A release with no press before it gives no edge.
    mouseReleased = event.phase == TouchPhase::Ended && mouseHeld;
    mouseHeld = (mouseHeld || mousePressed) && !mouseReleased;
    return true;
}

bool InputState::Apply(const WheelEvent& event) {
    wheel += event.notches;
    return true;
}

bool InputState::Apply(const TextEvent& event) {
    typed += event.text;
    return true;
}

const std::vector<Touch>& Input::Touches() {
    return State().touches;
}

Vec2 Input::MousePosition() {
    return State().mouse;
}

bool Input::MouseHeld() {
    return State().mouseHeld;
}

bool Input::MousePressed() {
    return State().mousePressed;
}

bool Input::MouseReleased() {
    return State().mouseReleased;
}

Vec2 Input::Wheel() {
    return State().wheel;
}

bool Input::KeyHeld(Key key) {
    return State().held.test(Bit(key));
}

bool Input::KeyPressed(Key key) {
    return CurrentEdges().pressed.test(Bit(key));
}

bool Input::KeyReleased(Key key) {
    return CurrentEdges().released.test(Bit(key));
}

const std::string& Input::TypedText() {
    return State().typed;
}

void Input::Post(InputEvent event) {
    State().queue.push_back(std::move(event));
}

std::optional<Key> Input::KeyNamed(std::string_view name) {
    const SDL_Scancode code = SDL_GetScancodeFromName(std::string(name).c_str());
    if (code == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    return static_cast<Key>(code);
}

std::string Input::KeyLabel(Key key) {
    const auto code = static_cast<SDL_Scancode>(key);
    const std::string printed = SDL_GetKeyName(SDL_GetKeyFromScancode(code));
    // Falls back to the name of the key's place when the layout has none for it.
    return printed.empty() ? SDL_GetScancodeName(code) : printed;
}

}  // namespace dunkora
