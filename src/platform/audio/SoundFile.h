#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Files.h"

namespace redoubt {

/// A mono or stereo sound on disk. Everything here throws FileError.
struct SoundFile {
    Path Location;
    int Channels = 0;
    int Rate = 0;
    std::int64_t Frames = 0;

    /// Reads only the format and the length.
    static SoundFile Open(const Path& file);

    float Seconds() const { return static_cast<float>(Frames) / static_cast<float>(Rate); }
    /// Interleaved samples.
    std::vector<std::int16_t> Decode() const;
};

} // namespace redoubt
