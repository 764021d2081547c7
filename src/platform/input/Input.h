#pragma once

#include "platform/input/DesktopDriver.h"

#include <deque>
#include <optional>
#include <span>
#include <string>

namespace redoubt {

class World;

/// The two named buttons: the captured mouse's left button, and Escape or a phone's back key.
enum class NamedButton { Fire1, Pause };

/// What the player does in this frame. Devices, tests and scripts all feed it through Inject.
class Input {
public:
    Input() = default;
    explicit Input(World&) {}

    /// Oldest first. The mouse is finger kMouseFinger while its left button is down and the pointer is free.
    std::span<const Touch> Touches() const { return touches_.All(); }
    const Touch* FindTouch(int fingerId) const { return touches_.Find(fingerId); }
    /// Where the mouse or a real finger was last seen, in screen pixels.
    Vec2 PointerPosition() const { return pointer_; }
    /// Empty while the mouse is captured or outside the window, and on a touch screen.
    std::optional<Vec2> HoverPosition() const;
    /// Notches turned in this frame; positive is away from the player.
    float Wheel() const { return wheel_; }
    /// UTF-8 typed in this frame, in order, with '\b' for backspace and '\n' for enter.
    const std::string& TypedText() const { return typed_; }
    bool ButtonHeld(NamedButton button) const;
    bool ButtonDown(NamedButton button) const;
    bool QuitRequested() const { return quit_; }

    /// Holds until it is set again; `{}` withdraws the lent fingers and frees the pointer.
    void SetDesktopControls(DesktopControls controls) { driver_.SetControls(std::move(controls)); }
    bool PointerCaptured() const { return driver_.WantsPointer(); }

    /// False on a device whose only input is its touch screen.
    bool IsDesktop = true;
    /// Set while a text field has the focus; it raises a phone's keyboard.
    bool WantsText = false;

    /// Queues an event for the next frame. Events keep their order, and those that would hide a finger's beginning or
    /// end wait a frame, so a whole tap can be injected at once.
    void Inject(InputEvent event) { queue_.push_back(std::move(event)); }
    void InjectTap(Vec2 position, int fingerId = 0);
    bool HasPendingEvents() const { return !queue_.empty(); }

    void BeginFrame();

private:
    /// Each returns false when the event has to wait for the next frame.
    bool Apply(const input_event::FingerDown& event);
    bool Apply(const input_event::FingerMove& event);
    bool Apply(const input_event::FingerUp& event);
    bool Apply(const input_event::MouseMove& event);
    bool Apply(const input_event::MouseLeave& event);
    bool Apply(const input_event::Wheel& event);
    bool Apply(const input_event::KeyDown& event);
    bool Apply(const input_event::KeyUp& event);
    bool Apply(const input_event::Text& event);
    bool Apply(const input_event::FocusLost& event);
    bool Apply(const input_event::Quit& event);

    std::deque<InputEvent> queue_;
    TouchList touches_;
    Keyboard keys_;
    DesktopDriver driver_;
    Vec2 pointer_{0};
    Vec2 mouse_{0};
    bool mouseInside_ = false;
    float wheel_ = 0;
    std::string typed_;
    bool quit_ = false;
};

} // namespace redoubt
