#include "platform/animation/Clip.h"

#include <algorithm>
#include <cmath>

namespace redoubt {
namespace {

/// The value that a curve gives at any time, if there is one. Between two keys of one value it adds zero to it, which
/// gives it back to the bit unless it is minus zero or not finite.
std::optional<float> StillValue(const Curve& curve) {
    const auto& keys = curve.Keys();
    if (keys.empty()) return 0.0f;
    const float value = keys.front().Value;
    if (!std::isfinite(value) || (value == 0 && std::signbit(value))) return std::nullopt;
    const auto isAsFirst = [&](const Curve::Key& key) {
        return key.Value == value && std::signbit(key.Value) == std::signbit(value);
    };
    return std::ranges::all_of(keys, isAsFirst) ? std::optional(value) : std::nullopt;
}

} // namespace

void Track::NoteIfStill() {
    Still.reset();
    const std::optional<float> x = StillValue(Axes[0]), y = StillValue(Axes[1]), z = StillValue(Axes[2]);
    if (!x || !y || !z) return;
    Still = Vec3(*x, *y, *z);
    StillTurn = Euler(*Still);
}

void Clip::LayOver(Pose& pose, float progress) const {
    const float time = (Loops ? Repeat(progress, 1) : Clamp01(progress)) * Length;
    for (const Track& track : Tracks) {
        const Vec3 value = track.Still ? *track.Still
                                       : Vec3(track.Axes[0].Evaluate(time), track.Axes[1].Evaluate(time),
                                              track.Axes[2].Evaluate(time));
        NodePose& node = pose[track.Node];
        switch (track.What) {
        case Channel::Turn: node.Turn = track.Still ? track.StillTurn : Euler(value); break;
        case Channel::Offset: node.Offset = value; break;
        case Channel::Scale: node.Scale = value; break;
        case Channel::Hold: node.Hold = value.x; break;
        }
    }
}

} // namespace redoubt
