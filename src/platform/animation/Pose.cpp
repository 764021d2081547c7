/*
 * Mixes node poses channel by channel, either part of the way toward another pose or one on top of
 * the other.
 */
#include "platform/animation/Pose.h"

namespace redoubt {

NodePose Lerp(const NodePose& from, const NodePose& to, float t) {
    return {Lerp(from.Offset, to.Offset, t), Lerp(from.Turn, to.Turn, t), Lerp(from.Scale, to.Scale, t),
            Lerp(from.Hold, to.Hold, t)};
}

NodePose Added(const NodePose& base, const NodePose& extra) {
    return {base.Offset + extra.Offset, base.Turn * extra.Turn, base.Scale * extra.Scale, base.Hold * extra.Hold};
}

void Blend(Pose& pose, const Pose& other, float t) {
    // From 1 on it copies, so rounding cannot leave `pose` short of `other`.
    if (t >= 1) {
        pose = other;
        return;
    }
    for (size_t i = 0; i < pose.size(); ++i) pose[i] = Lerp(pose[i], other[i], t);
}

} // namespace redoubt
