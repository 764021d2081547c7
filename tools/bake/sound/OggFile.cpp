/*
 * Encodes a sound as Ogg Vorbis with libsndfile, then rewrites the page headers of the result so
 * that equal input gives equal bytes. WriteOgg runs the steps in order: encode into a temporary
 * folder, read the file back, patch it in memory, write it to the wanted path. The patch needs the
 * whole closed file, because it walks from page to page using the sizes in each header.
 */
#include "bake/sound/OggFile.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>

#include <sndfile.h>

namespace redoubt::synth {
namespace {

/// 0..1.
constexpr double kQuality = 0.3;
/// The encoder puts a whole write on its stack.
constexpr size_t kFramesPerWrite = 4096;

// Byte offsets in the header of an Ogg page.
constexpr size_t kSerialAt = 14, kChecksumAt = 22, kSegmentCountAt = 26, kSegmentsAt = 27;

void Encode(const Path& file, const Stereo& sound) {
    // An empty right channel means mono. Otherwise Right must be at least as long as Left, or at()
    // below throws std::out_of_range.
    const bool stereo = !sound.Right.Samples.empty();
    SF_INFO info{.samplerate = kRate, .channels = stereo ? 2 : 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    // Closing the handle at the end of the scope finishes the file, so it is complete when
    // WriteOgg reads it.
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle(sf_open(file.c_str(), SFM_WRITE, &info), sf_close);
    if (!handle) throw FileError(file, sf_strerror(nullptr));
    double quality = kQuality;
    sf_command(handle.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    const size_t frames = sound.Left.Samples.size();
    for (size_t start = 0; start < frames; start += kFramesPerWrite) {
        std::vector<float> block;
        for (size_t i = start; i < std::min(start + kFramesPerWrite, frames); ++i) {
            block.push_back(sound.Left.Samples[i]);
            if (stereo) block.push_back(sound.Right.Samples.at(i));
        }
        // Counts single floats, not frames: a full stereo block is 8192. A short write is a
        // failure too.
        if (sf_write_float(handle.get(), block.data(), std::ssize(block)) != std::ssize(block))
            throw FileError(file, sf_strerror(handle.get()));
    }
}

void PutLittleEndian(std::span<char> bytes, std::uint32_t value) {
    for (size_t i = 0; i < sizeof value; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
}

std::uint32_t PageChecksum(std::span<const char> page) {
    std::uint32_t sum = 0;
    for (char byte : page) {
        sum ^= static_cast<std::uint32_t>(static_cast<unsigned char>(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit) sum = sum << 1 ^ (sum >> 31 ? 0x04C11DB7 : 0);
    }
    return sum;
}

/// The encoder draws the stream's serial number from the clock, which would change every file at every bake.
void FixSerialNumber(std::span<char> bytes) {
    while (!bytes.empty()) {
        const size_t segments = static_cast<unsigned char>(bytes[kSegmentCountAt]);
        size_t size = kSegmentsAt + segments;
        // The segment lengths add up to the page's body. Two segments of 255 and 10 bytes give 27
        // + 2 + 265 = 294.
        for (char length : bytes.subspan(kSegmentsAt, segments)) size += static_cast<unsigned char>(length);
        PutLittleEndian(bytes.subspan(kSerialAt), 1);
        // The checksum covers its own field as zero and the new serial number, so both are written
        // before it is computed.
        PutLittleEndian(bytes.subspan(kChecksumAt), 0);
        PutLittleEndian(bytes.subspan(kChecksumAt), PageChecksum(bytes.first(size)));
        bytes = bytes.subspan(size);
    }
}

} // namespace

void WriteOgg(const Path& file, const Stereo& sound) {
    const TemporaryFolder scratch;
    Encode(scratch / "sound.ogg", sound);
    std::string bytes = ReadFile(scratch / "sound.ogg");
    FixSerialNumber(bytes);
    WriteFile(file, bytes);
}

} // namespace redoubt::synth
