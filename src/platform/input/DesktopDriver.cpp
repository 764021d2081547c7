/*
 * Turns mouse counts and held keys into fingers: one for the look pad, one for the move pad and
 * one for each key. Step serves look first, then movement, then the keys in order. Land refuses
 * once any touch has begun in the frame, so an earlier control wins and a later one tries again
 * next frame. Until then mouse movement waits in pendingLook_ and key presses in owedPresses_.
 */
#include "platform/input/DesktopDriver.h"

#include <algorithm>

namespace redoubt {
namespace {

constexpr int kLookFinger = kMouseFinger + 1;
constexpr int kMoveFinger = kMouseFinger + 2;
// Each key adds its own number to this, so the ids from here upwards must stay free.
constexpr int kFirstButtonFinger = kMouseFinger + 3;

/// A resting look finger lifts, so that one which landed on a passing overlay gets another try.
constexpr int kFramesBeforeLift = 30;

bool Land(TouchList& touches, int id, Vec2 position) {
    if (touches.AnyBegan() || touches.Find(id)) return false;
    touches.Begin(id, position);
    return true;
}

float Axis(const Keyboard& keys, Key negative, Key positive) {
    return (keys.Held(positive) ? 1.0f : 0.0f) - (keys.Held(negative) ? 1.0f : 0.0f);
}

} // namespace

void DesktopDriver::Step(const Keyboard& keys, TouchList& touches) {
    StepLook(touches);
    StepMove(keys, touches);
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) StepButton(static_cast<Key>(key), keys, touches);
}

void DesktopDriver::StepLook(TouchList& touches) {
    if (!controls_.LookPad) {
        touches.End(kLookFinger, TouchPhase::Canceled);
        pendingLook_ = Vec2(0);
        return;
    }
    if (pendingLook_ == Vec2(0)) {
        restingFrames_ = std::min(restingFrames_ + 1, kFramesBeforeLift);
        if (restingFrames_ == kFramesBeforeLift) touches.End(kLookFinger);
        return;
    }
    restingFrames_ = 0;
    const Touch* finger = touches.Find(kLookFinger);
    if (!finger || !finger->IsDown()) {
        // The movement stays pending until the finger is down: no count is lost.
        Land(touches, kLookFinger, *controls_.LookPad);
        return;
    }
    touches.Move(kLookFinger, finger->Position + pendingLook_ * controls_.LookPixelsPerCount);
    pendingLook_ = Vec2(0);
}

void DesktopDriver::StepMove(const Keyboard& keys, TouchList& touches) {
    // Opposite keys cancel out, which lifts the finger just as letting go does.
    const Vec2 push(Axis(keys, Key::A, Key::D), Axis(keys, Key::S, Key::W));
    if (!controls_.MovePad || push == Vec2(0))
        touches.End(kMoveFinger, controls_.MovePad ? TouchPhase::Ended : TouchPhase::Canceled);
    else if (Land(touches, kMoveFinger, *controls_.MovePad))
        moveCentre_ = *controls_.MovePad;
    else
        touches.Move(kMoveFinger, moveCentre_ + push * controls_.MoveRadius);
}

void DesktopDriver::StepButton(Key key, const Keyboard& keys, TouchList& touches) {
    const int finger = kFirstButtonFinger + static_cast<int>(key);
    // This is a bitset's reference object, not a bool, so assigning to it changes owedPresses_.
    auto owed = owedPresses_[static_cast<size_t>(key)];
    const auto button = std::ranges::find(controls_.Buttons, key, &DesktopControls::Button::Which);
    if (button == controls_.Buttons.end()) {
        touches.End(finger, TouchPhase::Canceled);
        owed = false;
        return;
    }
    // Remembered even if the key is let go before the finger can land, so a quick tap still
    // presses the button.
    owed = owed || keys.Pressed(key);
    // A press that cannot land also ends the finger of an earlier press, which would otherwise
    // stay in its way.
    if (owed && Land(touches, finger, button->Position))
        owed = false;
    else if (owed || !keys.Held(key))
        touches.End(finger);
}

} // namespace redoubt
