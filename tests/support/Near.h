#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/core/Math.h"

namespace glm {

inline void PrintTo(const vec3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

} // namespace glm

namespace redoubt {

/// Matches a Vec3 no farther than `tolerance` from `point`.
MATCHER_P2(IsNear, point, tolerance, "is near " + testing::PrintToString(point)) {
    return glm::distance(arg, point) <= tolerance;
}

} // namespace redoubt
