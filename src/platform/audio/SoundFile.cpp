#include "platform/audio/SoundFile.h"

#include <memory>

#include <sndfile.h>

namespace redoubt {
namespace {

/// Anything longer is a damaged header, and must not decide how much memory is taken.
constexpr sf_count_t kMaxFrames = 48000 * 60 * 10;

using Handle = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

Handle OpenHandle(const Path& file, SF_INFO& info) {
    Handle handle(sf_open(file.c_str(), SFM_READ, &info), sf_close);
    if (!handle) throw FileError(file, sf_strerror(nullptr));
    return handle;
}

} // namespace

SoundFile SoundFile::Open(const Path& file) {
    SF_INFO info{};
    OpenHandle(file, info);
    if (info.channels > 2) throw FileError(file, "a sound must be mono or stereo");
    if (info.frames <= 0 || info.frames > kMaxFrames) throw FileError(file, "the sound is empty or far too long");
    return {file, info.channels, info.samplerate, info.frames};
}

std::vector<std::int16_t> SoundFile::Decode() const {
    SF_INFO info{};
    const Handle handle = OpenHandle(Location, info);
    std::vector<std::int16_t> samples(static_cast<size_t>(Frames * Channels));
    if (sf_read_short(handle.get(), samples.data(), std::ssize(samples)) != std::ssize(samples))
        throw FileError(Location, "the sound ends early");
    return samples;
}

} // namespace redoubt
