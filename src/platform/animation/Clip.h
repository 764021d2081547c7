#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/Pose.h"
#include "platform/core/Curve.h"

namespace redoubt {

enum class Channel { Turn, Offset, Scale, Hold };

/// One channel of one node over the length of a clip.
struct Track {
    /// Works out Still from the axes.
    void NoteIfStill();

    /// An index into the clip set's nodes.
    size_t Node = 0;
    Channel What = Channel::Turn;
    std::array<Curve, 3> Axes;
    /// What the axes give at any time, when each holds one value throughout: most tracks of most clips do.
    std::optional<Vec3> Still;
    /// The turn of a still Turn track.
    Quat StillTurn = kNoRotation;
};

/// A movement of some of a model's nodes.
struct Clip {
    /// Overwrites the channels that this clip mentions. `progress` counts plays: a loop wraps it, others hold their
    /// ends.
    void LayOver(Pose& pose, float progress) const;

    std::string Name;
    /// Seconds, above 0.
    float Length = 1;
    bool Loops = false;
    /// Root motion: how far one play carries the figure, in its own axes.
    Vec3 Move{0};
    std::vector<Track> Tracks;
};

} // namespace redoubt
