/*
 * Turns queued events into one frame's state of touches, keys, wheel and typed text. BeginFrame
 * first clears what lasts a single frame, then applies the queue oldest first. An Apply that
 * returns false stops the drain, so that event and those behind it keep their order and wait for
 * the next frame. The left button is finger kMouseFinger while the pointer is free and a key while
 * it is captured.
 */
#include "platform/input/Input.h"

namespace redoubt {
namespace {

Key KeyOf(NamedButton button) {
    return button == NamedButton::Fire1 ? Key::MouseLeft : Key::Escape;
}

} // namespace

std::optional<Vec2> Input::HoverPosition() const {
    if (!mouseInside_ || PointerCaptured()) return std::nullopt;
    return mouse_;
}

bool Input::ButtonHeld(NamedButton button) const {
    return keys_.Held(KeyOf(button));
}

bool Input::ButtonDown(NamedButton button) const {
    return keys_.Pressed(KeyOf(button));
}

// Begins in one frame and ends in the next, since the finger is busy in the frame in which it
// begins.
void Input::InjectTap(Vec2 position, int fingerId) {
    Inject(input_event::FingerDown{fingerId, position});
    Inject(input_event::FingerUp{fingerId});
}

void Input::BeginFrame() {
    touches_.BeginFrame();
    keys_.BeginFrame();
    wheel_ = 0;
    typed_.clear();
    // Capture may have changed while the button was down, so the form that no longer applies is
    // let go and cannot stay held.
    if (PointerCaptured())
        touches_.End(kMouseFinger, TouchPhase::Canceled);
    else
        keys_.Release(Key::MouseLeft);

    while (!queue_.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue_.front()))
        queue_.pop_front();
    driver_.Step(keys_, touches_);
}

bool Input::Apply(const input_event::FingerDown& event) {
    if (touches_.IsBusy(event.Id)) return false;
    touches_.Begin(event.Id, event.Position);
    pointer_ = event.Position;
    return true;
}

bool Input::Apply(const input_event::FingerMove& event) {
    const Touch* touch = touches_.Find(event.Id);
    // Moving now would overwrite Began with Moved, and nobody would see the finger begin.
    if (touch && touch->Phase == TouchPhase::Began) return false;
    touches_.Move(event.Id, event.Position);
    pointer_ = event.Position;
    return true;
}

bool Input::Apply(const input_event::FingerUp& event) {
    if (touches_.IsBusy(event.Id)) return false;
    touches_.End(event.Id);
    return true;
}

bool Input::Apply(const input_event::MouseMove& event) {
    if (PointerCaptured()) {
        driver_.AddLook(event.Counts);
        return true;
    }
    // A click is judged where it happened, even if the mouse goes on in the same frame.
    if (touches_.IsBusy(kMouseFinger)) return false;
    mouse_ = event.Position;
    mouseInside_ = true;
    return Apply(input_event::FingerMove{kMouseFinger, mouse_});
}

bool Input::Apply(const input_event::MouseLeave&) {
    mouseInside_ = false;
    return true;
}

bool Input::Apply(const input_event::Wheel& event) {
    wheel_ += event.Notches;
    return true;
}

bool Input::Apply(const input_event::KeyDown& event) {
    if (event.Which == Key::MouseLeft && !PointerCaptured())
        return Apply(input_event::FingerDown{kMouseFinger, mouse_});
    keys_.Press(event.Which);
    return true;
}

bool Input::Apply(const input_event::KeyUp& event) {
    // Runs again if the finger makes the event wait, which is harmless because a second release
    // changes nothing.
    keys_.Release(event.Which);
    return event.Which != Key::MouseLeft || Apply(input_event::FingerUp{kMouseFinger});
}

bool Input::Apply(const input_event::Text& event) {
    typed_ += event.Utf8;
    return true;
}

bool Input::Apply(const input_event::FocusLost&) {
    if (touches_.AnyBegan()) return false;
    touches_.CancelAll();
    keys_ = {};
    return true;
}

bool Input::Apply(const input_event::Quit&) {
    quit_ = true;
    return true;
}

} // namespace redoubt
