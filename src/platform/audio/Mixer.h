#pragma once

#include <array>
#include <future>
#include <map>
#include <memory>
#include <span>

#include "platform/audio/SoundFile.h"

namespace redoubt {

/// An output device and a fixed number of voices, behind a limiter so that their sum never clips.
class Mixer {
public:
    static constexpr int kRate = 44100;
    static constexpr int kVoices = 32;

    enum class Output { Speakers, Loopback };

    struct Setting {
        float Gain = 1;
        float Pitch = 1;
        /// -1 (left) to 1. Stereo sounds ignore it.
        float Pan = 0;
        bool Loop = false;
    };

    /// Null when there is no such device.
    static std::unique_ptr<Mixer> Open(Output output);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Decodes the file, which must outlive the mixer, unless that was done before. For the speakers a long one is
    /// decoded on another thread, and this returns false until it is ready.
    bool Load(const SoundFile& file);
    void SetVolume(float volume);

    // `voice` is from 0 to kVoices - 1, and `file` is loaded.
    void Start(int voice, const SoundFile& file, const Setting& setting, float fromSeconds);
    void Change(int voice, const Setting& setting);
    void Stop(int voice);
    bool IsSounding(int voice) const;

    /// Mixes the next stretch of a loopback device, as interleaved stereo.
    void Render(std::span<float> stereo);

private:
    Mixer(Output output, void* device, void* context);

    /// Several games may run in one process, each with its own device.
    void MakeCurrent() const;
    unsigned Source(int voice) const;

    struct Buffer {
        std::future<std::vector<std::int16_t>> Decoding;
        unsigned Id = 0;
    };

    Output output_;
    void* device_;
    void* context_;
    std::array<unsigned, kVoices> sources_{};
    std::map<const SoundFile*, Buffer> buffers_;
};

} // namespace redoubt
