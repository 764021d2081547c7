#pragma once

#include "platform/core/Math.h"

#include <string>
#include <variant>

namespace redoubt {

/// The keys and mouse buttons that the game can bind. Letters name places on a US keyboard, whatever the layout.
enum class Key { W, A, S, D, R, C, Q, F, Digit1, Digit2, Escape, MouseLeft, MouseRight, Count };

/// The short caption that an on-screen button shows for its key.
const char* KeyCaption(Key key);

/// What a device, a test or a script reports. Positions are screen pixels from the bottom left.
namespace input_event {

struct FingerDown {
    int Id;
    Vec2 Position;
};
struct FingerMove {
    int Id;
    Vec2 Position;
};
struct FingerUp {
    int Id;
};
struct MouseMove {
    Vec2 Position;
    Vec2 Counts{0}; ///< Raw movement, y up. It aims while the pointer is captured.
};
struct MouseLeave {};
struct Wheel {
    float Notches;
};
struct KeyDown {
    Key Which;
};
struct KeyUp {
    Key Which;
};
struct Text {
    std::string Utf8; ///< '\b' stands for backspace and '\n' for enter.
};
struct FocusLost {};
struct Quit {};

} // namespace input_event

using InputEvent =
    std::variant<input_event::FingerDown, input_event::FingerMove, input_event::FingerUp, input_event::MouseMove,
                 input_event::MouseLeave, input_event::Wheel, input_event::KeyDown, input_event::KeyUp,
                 input_event::Text, input_event::FocusLost, input_event::Quit>;

} // namespace redoubt
