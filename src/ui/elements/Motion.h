#pragma once

#include "platform/core/Curve.h"
#include "platform/widgets/Widget.h"

namespace redoubt {

/// A curve played at a speed and scaled by an amount: the stuff of every small animation.
struct Motion {
    Curve Shape;
    float Speed = 1;
    float Amount = 1;

    float At(float seconds) const { return Amount * Shape.Evaluate(seconds * Speed); }
};

// Each of these repeats once per unit of time.
/// Eases from one value to the other and back.
Curve Swing(float from, float to);
/// Runs from one value to the other and jumps back.
Curve Ramp(float from, float to);

// A widget's own size, turn and shift on top of its anchors.
void SetScale(const Component& part, float scale);
/// Degrees, counter-clockwise.
void SetTurn(const Component& part, float degrees);
void SetShift(const Component& part, Vec2 shift);

} // namespace redoubt
