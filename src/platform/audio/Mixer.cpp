/*
 * Plays decoded sounds on a fixed set of OpenAL sources, addressed by voice number, either through
 * a device or into memory on request. A file must have gone through Load until that returns true
 * before Start may use it, since Start looks up its buffer. Distance and loudness are settled by
 * the caller; here a voice only gets a gain, a pitch and a bearing.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace redoubt {
namespace {

/// Where a pair of speakers stands, to either side.
constexpr float kSpeakerDegrees = 30;
/// The library refuses a pitch of 0, which a time scale of 0 asks for.
constexpr float kLowestPitch = 0.01f;
/// Decoding a sound longer than this would cost a frame.
constexpr float kLongSeconds = 4;

} // namespace

std::unique_ptr<Mixer> Mixer::Open(Output output) {
    std::vector<ALCint> wishes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (output == Output::Loopback)
        wishes.insert(wishes.end(), {ALC_FREQUENCY, kRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    // OpenAL reads the attribute list up to a zero.
    wishes.push_back(0);

    ALCdevice* device = output == Output::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, wishes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer(output, device, context));
}

Mixer::Mixer(Output output, void* device, void* context) : output_(output), device_(device), context_(context) {
    MakeCurrent();
    // Gains arrive with distance already worked in, so OpenAL must not weaken them again.
    alDistanceModel(AL_NONE);
    alGenSources(kVoices, sources_.data());
    for (ALuint source : sources_) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Mixer::~Mixer() {
    MakeCurrent();
    // Sources go first, because OpenAL refuses to delete a buffer that is still attached to one.
    alDeleteSources(kVoices, sources_.data());
    for (const auto& [file, buffer] : buffers_) alDeleteBuffers(1, &buffer.Id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

void Mixer::MakeCurrent() const {
    // OpenAL calls act on the current context, and another Mixer may have changed it or, in its
    // destructor, left none.
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(static_cast<ALCcontext*>(context_));
}

unsigned Mixer::Source(int voice) const {
    MakeCurrent();
    return sources_.at(static_cast<size_t>(voice));
}

bool Mixer::Load(const SoundFile& file) {
    // The key is the file's address, so a SoundFile has to stay where it is once loaded.
    const auto [place, isNew] = buffers_.try_emplace(&file);
    Buffer& buffer = place->second;
    if (isNew) {
        const bool aside = output_ == Output::Speakers && file.Seconds() > kLongSeconds;
        // A deferred decoding runs inside `get` below, so such a file is ready within this same
        // call. Recording decodes only that way, and so does not depend on how fast a thread is.
        buffer.Decoding = std::async(aside ? std::launch::async : std::launch::deferred, &SoundFile::Decode, file);
    }
    // `get` leaves the future invalid even when decoding throws, so a file is decoded and uploaded
    // at most once.
    if (!buffer.Decoding.valid()) return true;
    if (buffer.Decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return false;
    Log::Guard("Decoding a sound", [&] {
        const std::vector<std::int16_t> samples = buffer.Decoding.get();
        MakeCurrent();
        alGenBuffers(1, &buffer.Id);
        alBufferData(buffer.Id, file.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(std::span(samples).size_bytes()), file.Rate);
    });
    return true;
}

void Mixer::SetVolume(float volume) {
    MakeCurrent();
    alListenerf(AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

void Mixer::Start(int voice, const SoundFile& file, const Setting& setting, float fromSeconds) {
    // OpenAL does not accept a new buffer on a source that is playing.
    Stop(voice);
    // The settings come before playback, so that the sound does not open with those of the voice's
    // last user.
    Change(voice, setting);
    const ALuint source = Source(voice);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers_.at(&file).Id));
    alSourcef(source, AL_SEC_OFFSET, fromSeconds);
    alSourcePlay(source);
}

void Mixer::Change(int voice, const Setting& setting) {
    const ALuint source = Source(voice);
    const float bearing = glm::radians(std::clamp(setting.Pan, -1.0f, 1.0f) * kSpeakerDegrees);
    alSourcef(source, AL_GAIN, std::clamp(setting.Gain, 0.0f, 1.0f));
    alSourcef(source, AL_PITCH, std::max(setting.Pitch, kLowestPitch));
    // The source sits on a unit circle around the listener, with -z ahead. A pan of 1 is 30
    // degrees to the right, at x = 0.5 and z = -0.87.
    alSource3f(source, AL_POSITION, std::sin(bearing), 0, -std::cos(bearing));
    alSourcei(source, AL_LOOPING, setting.Loop);
}

void Mixer::Stop(int voice) {
    alSourceStop(Source(voice));
}

bool Mixer::IsSounding(int voice) const {
    ALint state = AL_STOPPED;
    alGetSourcei(Source(voice), AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Mixer::Render(std::span<float> stereo) {
    // The library counts frames of two samples, hence half the span's size.
    if (!stereo.empty())
        alcRenderSamplesSOFT(static_cast<ALCdevice*>(device_), stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

} // namespace redoubt
