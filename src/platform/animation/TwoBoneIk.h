#pragma once

#include "platform/core/Math.h"

namespace redoubt {

class Object;

/// Bends a limb so that `end` sits on `target`, or as near as it reaches, and takes its rotation. Each joint is a child
/// of the one before. `middle` hinges about its x axis and points along `pole`, which is in `upper`'s present axes: as
/// a knee when the pole's z is positive, otherwise as an elbow. `hold` (0..1) blends from the limb's present pose.
void ReachFor(const Object& target, Object& upper, Object& middle, Object& end, Vec3 pole, float hold = 1);

} // namespace redoubt
