#pragma once

#include <optional>

#include "platform/core/Math.h"

namespace redoubt {

class Object;

/// What ReachFor works out from a limb's bones at rest alone, kept between calls for as long as they stay put.
struct LimbRest {
    struct Bone {
        Vec3 Rest{0}, PointsAtRest{0};
        Quat Unlaid = kNoRotation;
    };
    std::optional<Bone> Upper, Middle;
};

/// Bends a limb so that `end` sits on `target`, or as near as it reaches, and takes its rotation. Each joint is a child
/// of the one before. `middle` hinges about its x axis and points along `pole`, which is in `upper`'s present axes: as
/// a knee when the pole's z is positive, otherwise as an elbow. `hold` (0..1) blends from the limb's present pose.
void ReachFor(const Object& target, Object& upper, Object& middle, Object& end, Vec3 pole, float hold = 1,
              LimbRest* kept = nullptr);

} // namespace redoubt
