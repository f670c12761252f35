#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Math.h"

namespace dunkora {

/// Keys by their place on the keyboard (USB usage numbers), whatever the layout prints on them.
enum class Key {
    A = 4,
    D = 7,
    P = 19,
    S = 22,
    W = 26,
    Return = 40,
    Escape = 41,
    Backspace = 42,
    Tab = 43,
    Space = 44,
    Right = 79,
    Left = 80,
    Down = 81,
    Up = 82,
};

enum class TouchPhase { Began, Held, Ended };

/// Positions are screen pixels from the bottom left.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
};

struct KeyEvent {
    Key key;
    bool down;
};

/// The left button and the pointer. A move is `TouchPhase::Held`, whether or not the button is down.
struct MouseEvent {
    TouchPhase phase;
    Vec2 position;
};

struct WheelEvent {
    Vec2 notches;
};

/// Typed characters; a backspace is "\b".
struct TextEvent {
    std::string text;
};

using InputEvent = std::variant<Touch, KeyEvent, MouseEvent, WheelEvent, TextEvent>;

/// This frame's fingers, mouse and keys.
class Input {
public:
    /// A finger is listed from the frame it begins to the frame it ends, which are never the same frame.
    static const std::vector<Touch>& Touches();

    static Vec2 MousePosition();
    static bool MouseHeld();
    static bool MousePressed();
    static bool MouseReleased();
    static Vec2 Wheel();

    static bool KeyHeld(Key key);
    /// True for one frame; read inside physics steps, true in exactly one step whatever the frame rate.
    static bool KeyPressed(Key key);
    static bool KeyReleased(Key key);
    static const std::string& TypedText();

    /// Queues an event for the next frame. The window and the playtest tool both come in here.
    static void Post(InputEvent event);
    /// "Left", "Space", "Escape", "A" ...
    static std::optional<Key> KeyNamed(std::string_view name);
    /// What the user's keyboard prints on that key.
    static std::string KeyLabel(Key key);
};

}  // namespace dunkora
