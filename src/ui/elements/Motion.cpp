/*
 * Makes the repeating curves for small animations and writes a scale, turn or shift straight over
 * a part's local one.
 */
#include "ui/elements/Motion.h"

#include "platform/scene/Object.h"

namespace redoubt {

// The keys cover half the cycle and PingPong plays them back: Swing(0, 10) is 0 at time 0, 10 at
// 0.5 and 0 again at 1.
Curve Swing(float from, float to) {
    return {{{0, from}, {0.5f, to}}, Curve::Shape::Smooth, Curve::Wrap::PingPong};
}

Curve Ramp(float from, float to) {
    return {{{0, from}, {1, to}}, Curve::Shape::Linear, Curve::Wrap::Loop};
}

void SetScale(const Component& part, float scale) {
    part.Owner().SetLocalScale(Vec3(scale));
}

void SetTurn(const Component& part, float degrees) {
    part.Owner().SetLocalRotation(Euler(0, 0, degrees));
}

void SetShift(const Component& part, Vec2 shift) {
    part.Owner().SetLocalPosition({shift, 0});
}

} // namespace redoubt
