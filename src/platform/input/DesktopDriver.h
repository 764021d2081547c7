#pragma once

#include "platform/input/Keyboard.h"
#include "platform/input/TouchList.h"

#include <optional>
#include <vector>

namespace redoubt {

/// Where the touch controls are, in screen pixels, for keys and mouse to work them. Leave out what is hidden.
struct DesktopControls {
    struct Button {
        Key Which;
        Vec2 Position;
    };

    /// W A S D land a finger here and push it MoveRadius along each axis.
    std::optional<Vec2> MovePad;
    float MoveRadius = 0;
    /// A point of the look pad that no button covers. Giving one captures the pointer: the mouse drags a finger from
    /// here and its left button is "Fire1". Leave it out whenever something wants a tap.
    std::optional<Vec2> LookPad;
    /// The finger moves by exactly this much per mouse count, so aim is linear as long as the pad's response is.
    float LookPixelsPerCount = 1;
    /// Each is pressed for as long as its key is held.
    std::vector<Button> Buttons;
};

/// Lends fingers to a player who has keys and a mouse, so that game code sees only touches.
///
/// A pad takes any finger that began in the frame of its press for its own, so at most one finger lands per frame.
class DesktopDriver {
public:
    void SetControls(DesktopControls controls) { controls_ = std::move(controls); }
    bool WantsPointer() const { return controls_.LookPad.has_value(); }

    void AddLook(Vec2 counts) { pendingLook_ += counts; }
    void Step(const Keyboard& keys, TouchList& touches);

private:
    void StepLook(TouchList& touches);
    void StepMove(const Keyboard& keys, TouchList& touches);
    void StepButton(Key key, const Keyboard& keys, TouchList& touches);

    DesktopControls controls_;
    Vec2 pendingLook_{0};
    int restingFrames_ = 0;
    Vec2 moveCentre_{0};
    std::bitset<static_cast<size_t>(Key::Count)> owedPresses_;
};

} // namespace redoubt
