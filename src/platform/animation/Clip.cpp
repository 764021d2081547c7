#include "platform/animation/Clip.h"

namespace redoubt {

void Clip::LayOver(Pose& pose, float progress) const {
    const float time = (Loops ? Repeat(progress, 1) : Clamp01(progress)) * Length;
    for (const Track& track : Tracks) {
        const Vec3 value(track.Axes[0].Evaluate(time), track.Axes[1].Evaluate(time), track.Axes[2].Evaluate(time));
        NodePose& node = pose[track.Node];
        switch (track.What) {
        case Channel::Turn: node.Turn = Euler(value); break;
        case Channel::Offset: node.Offset = value; break;
        case Channel::Scale: node.Scale = value; break;
        case Channel::Hold: node.Hold = value.x; break;
        }
    }
}

} // namespace redoubt
