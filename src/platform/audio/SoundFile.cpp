#include "platform/audio/SoundFile.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <string_view>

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

// An Ogg page starts with "OggS", its version, its flags, the position in samples at its end (8 bytes) and 18 more
// bytes; the first page holds only the Vorbis identification packet. Its largest size is 27 + 255 + 255 * 255.
constexpr std::string_view kPageMark = "OggS";
constexpr std::size_t kPageHeader = 27, kLargestPage = kPageHeader + 255 + 255 * 255, kEndPositionAt = 6;
constexpr std::string_view kVorbisMark = "\x01vorbis";
/// After the page header, one lacing byte and the packet's mark and version.
constexpr std::size_t kChannelsAt = kPageHeader + 1 + kVorbisMark.size() + 4, kRateAt = kChannelsAt + 1;

std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = size; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// Vorbis is read by hand, since opening it with libsndfile sets up the whole decoder only to learn the length.
SoundFile OpenVorbis(const Path& file, std::ifstream& stream) {
    std::string head(kRateAt + 4, '\0');
    stream.seekg(0);
    if (!stream.read(head.data(), std::ssize(head)) || head.substr(kPageHeader + 1, kVorbisMark.size()) != kVorbisMark)
        throw FileError(file, "an Ogg sound must begin with a Vorbis header");
    stream.seekg(0, std::ios::end);
    const auto size = static_cast<std::size_t>(stream.tellg());
    const std::size_t tailStart = size - std::min(size, kLargestPage);
    std::string tail(size - tailStart, '\0');
    stream.seekg(static_cast<std::streamoff>(tailStart));
    const std::size_t lastPage = stream.read(tail.data(), std::ssize(tail)) ? tail.rfind(kPageMark) : std::string::npos;
    if (lastPage == std::string::npos || tail.size() < lastPage + kPageHeader)
        throw FileError(file, "the sound's last Ogg page is missing");
    return {file, static_cast<int>(LittleEndian(head, kChannelsAt, 1)),
            static_cast<int>(LittleEndian(head, kRateAt, 4)),
            static_cast<std::int64_t>(LittleEndian(tail, lastPage + kEndPositionAt, 8))};
}

SoundFile OpenAny(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::array<char, kPageMark.size()> mark{};
    if (!stream.read(mark.data(), mark.size())) throw FileError(file, "the sound could not be read");
    if (std::string_view(mark.data(), mark.size()) == kPageMark) return OpenVorbis(file, stream);
    SF_INFO info{};
    OpenHandle(file, info);
    return {file, info.channels, info.samplerate, info.frames};
}

} // namespace

SoundFile SoundFile::Open(const Path& file) {
    SoundFile sound = OpenAny(file);
    if (sound.Channels < 1 || sound.Channels > 2) throw FileError(file, "a sound must be mono or stereo");
    if (sound.Rate <= 0) throw FileError(file, "the sound has no sample rate");
    if (sound.Frames <= 0 || sound.Frames > kMaxFrames) throw FileError(file, "the sound is empty or far too long");
    return sound;
}

std::vector<std::int16_t> SoundFile::Decode() const {
    SF_INFO info{};
    const Handle handle = OpenHandle(Location, info);
    if (info.frames != Frames || info.channels != Channels || info.samplerate != Rate)
        throw FileError(Location, "the sound's header does not match its contents");
    std::vector<std::int16_t> samples(static_cast<size_t>(Frames * Channels));
    if (sf_read_short(handle.get(), samples.data(), std::ssize(samples)) != std::ssize(samples))
        throw FileError(Location, "the sound ends early");
    return samples;
}

} // namespace redoubt
