#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace redoubt {

/// How one node differs from its rest in the model.
struct NodePose {
    Vec3 Offset{0};
    Quat Turn = kNoRotation;
    Vec3 Scale{1};
    /// How firmly the chain that ends in this node holds its target, 0..1.
    float Hold = 1;
};

/// One entry for each of a clip set's nodes.
using Pose = std::vector<NodePose>;

NodePose Lerp(const NodePose& from, const NodePose& to, float t);
/// `extra` on top of `base`.
NodePose Added(const NodePose& base, const NodePose& extra);
/// Moves `pose` toward `other`, which is as long.
void Blend(Pose& pose, const Pose& other, float t);

} // namespace redoubt
