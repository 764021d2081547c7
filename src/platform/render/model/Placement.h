#pragma once

#include <vector>

#include "platform/core/JsonField.h"

namespace redoubt {

/// Where one copy of a node goes in its parent's space.
struct Placement {
    Mat4 Transform{1};
    Vec3 Flip{1}; ///< -1 on each axis that was mirrored
};

/// Every copy that a node asks for. `bottom` is the height of its shape's underside, for "on".
std::vector<Placement> ReadPlacements(const JsonField& node, float bottom);

} // namespace redoubt
