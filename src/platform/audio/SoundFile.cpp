#include "platform/audio/SoundFile.h"

#include <memory>

#include <sndfile.h>

namespace redoubt {
namespace {

/// Anything longer is a damaged header, and must not decide how much memory is taken.
constexpr sf_count_t kMaxFrames = 48000 * 60 * 10;

using Handle = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

Handle OpenHandle(const Path& file, int mode, SF_INFO& info) {
    Handle handle(sf_open(file.c_str(), mode, &info), sf_close);
    if (!handle) throw FileError(file, sf_strerror(nullptr));
    return handle;
}

} // namespace

SoundFile SoundFile::Open(const Path& file) {
    SF_INFO info{};
    OpenHandle(file, SFM_READ, info);
    if (info.channels > 2) throw FileError(file, "a sound must be mono or stereo");
    if (info.frames <= 0 || info.frames > kMaxFrames) throw FileError(file, "the sound is empty or far too long");
    return {file, info.channels, info.samplerate, info.frames};
}

void SoundFile::WriteWav(const Path& file, std::span<const float> stereo, int rate) {
    SF_INFO info{.samplerate = rate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
    const Handle handle = OpenHandle(file, SFM_WRITE, info);
    if (sf_write_float(handle.get(), stereo.data(), std::ssize(stereo)) != std::ssize(stereo))
        throw FileError(file, sf_strerror(handle.get()));
}

std::vector<std::int16_t> SoundFile::Decode() const {
    SF_INFO info{};
    const Handle handle = OpenHandle(Location, SFM_READ, info);
    std::vector<std::int16_t> samples(static_cast<size_t>(Frames * Channels));
    if (sf_read_short(handle.get(), samples.data(), std::ssize(samples)) != std::ssize(samples))
        throw FileError(Location, "the sound ends early");
    return samples;
}

} // namespace redoubt
