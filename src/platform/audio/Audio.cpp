/*
 * Keeps a list of the sounds under way and decides, once per Update, which of them the mixer
 * plays. Update first works out gain, pitch and pan for the whole list, then hands out voices by
 * those settings, then moves the clocks on and drops what has ended. The clocks run with or
 * without a mixer, so sounds end on time in silence too. A voice number is either in freeVoices_
 * or held by one playback.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

/// A sound from one side still reaches the other ear.
constexpr float kWidestPan = 0.75f;
/// How many times its full-volume distance a sound without a source carries.
constexpr float kCarry = 30;

} // namespace

Audio::Audio(World& world) : world_(world), clips_(ContentPath("baked/sounds")) {}

void Audio::OpenSpeakers() {
    Open(Mixer::Output::Speakers);
}

void Audio::StartRecording() {
    Open(Mixer::Output::Loopback);
}

void Audio::Open(Mixer::Output output) {
    // Voices have to go back while the mixer that owns them still exists. Without a mixer no
    // playback holds one, so Release does nothing.
    for (Playback& playback : playbacks_) Release(playback);
    mixer_ = Mixer::Open(output);
    if (!mixer_) Log::Warning("No sound device could be opened, so the game will be silent");
    isRecording_ = mixer_ && output == Mixer::Output::Loopback;
    freeVoices_.resize(Mixer::kVoices);
    std::iota(freeVoices_.begin(), freeVoices_.end(), 0);
}

void Audio::Play(const AudioClip& clip, float volume) {
    Start({.Clip = clip, .Volume = volume, .OneShot = true});
}

void Audio::PlayAt(const AudioClip& clip, Vec3 position, float volume, float minDistance) {
    Start({.Clip = clip, .Position = position, .MinDistance = minDistance, .Volume = volume, .OneShot = true});
}

void Audio::Preload(const AudioClip& clip) {
    // The lookup happens even without a mixer, so a missing file is noticed in a silent game as
    // well.
    for (const SoundFile& take : clips_.Takes(clip))
        if (mixer_) mixer_->Load(take);
}

void Audio::Start(Playback playback) {
    playback.File = clips_.NextTake(playback.Clip);
    // Sounds without a take never join the list, which is why the rest of the class uses File
    // without a null check.
    if (playback.File) playbacks_.push_back(std::move(playback));
}

void Audio::Update() {
    for (Playback& playback : playbacks_) playback.Setting = SettingOf(playback);
    if (mixer_) {
        mixer_->SetVolume(ListenerVolume);
        ShareVoices();
    }
    const float seconds = world_.Time.RealDelta;
    for (Playback& playback : playbacks_) Advance(playback, seconds);
    // The device has its own clock, so a sound that is over by ours keeps its voice until it has rung out.
    std::erase_if(playbacks_, [](const Playback& playback) { return playback.IsOver() && !playback.Voice; });
    if (isRecording_) Record(seconds);
}

Mixer::Setting Audio::SettingOf(const Playback& playback) const {
    Mixer::Setting setting;
    if (const AudioSource* source = playback.Source.Get()) {
        const Mixer::Setting spatial = HeardFrom(source->Owner().Position(), source->MinDistance, source->MaxDistance);
        // At Volume 0.8, a spatial gain of 0.5 and a SpatialBlend of 0.5, the gain is 0.8 * 0.75 =
        // 0.6.
        setting = {.Gain = source->Volume * std::lerp(1.0f, spatial.Gain, source->SpatialBlend),
                   .Pitch = std::max(source->Pitch, 0.0f),
                   .Pan = std::lerp(source->Pan, spatial.Pan, source->SpatialBlend),
                   .Loop = source->Loop && !playback.OneShot};
    } else if (playback.Position) {
        setting = HeardFrom(*playback.Position, playback.MinDistance, playback.MinDistance * kCarry);
    }
    setting.Gain *= playback.Volume;
    return setting;
}

Mixer::Setting Audio::HeardFrom(Vec3 position, float minDistance, float maxDistance) const {
    if (listeners_.empty()) return {};
    const Object& ears = listeners_.back()->Owner();
    const Vec3 offset = position - ears.Position();
    const float distance = glm::length(offset);
    if (distance >= maxDistance) return {.Gain = 0};
    // Past the check above, a distance beyond `minDistance` also lies below `maxDistance`, so the
    // divisor is positive. With 4 and 120 metres, a sound 8 metres away gets 4 / 8 * 112 / 116,
    // about 0.48.
    const float falloff =
        distance <= minDistance ? 1 : minDistance / distance * (maxDistance - distance) / (maxDistance - minDistance);
    // Within a metre the sound closes in on the middle, rather than flipping from ear to ear.
    return {.Gain = falloff, .Pan = kWidestPan * glm::dot(offset, ears.Right()) / std::max(distance, 1.0f)};
}

void Audio::ShareVoices() {
    std::vector<Playback*> wanting;
    for (Playback& playback : playbacks_) {
        // A sound that is over and has no voice counts as rung out at once, so that it does not
        // ask for a new one.
        const bool rungOut = playback.IsOver() && !(playback.Voice && mixer_->IsSounding(*playback.Voice));
        if (playback.Stopped || playback.Paused || rungOut)
            Release(playback);
        else if (mixer_->Load(*playback.File))
            wanting.push_back(&playback);
    }
    if (wanting.size() > Mixer::kVoices) {
        // Nearly every sound decays, so one near its end counts as quiet.
        std::ranges::stable_sort(wanting, std::greater(), [](const Playback* playback) {
            // A sound of 2 seconds at gain 0.8 that is 1.5 seconds in has a quarter left, and
            // ranks as 0.2. The pair puts loops ahead of one-time sounds whatever their gain.
            const float left = playback->Setting.Loop ? 1 : 1 - playback->Elapsed / playback->File->Seconds();
            return std::pair(playback->Setting.Loop, playback->Setting.Gain * left);
        });
        // The losers give up their voices before the loop below hands any out, so freeVoices_
        // cannot run dry there.
        for (; wanting.size() > Mixer::kVoices; wanting.pop_back()) Release(*wanting.back());
    }
    for (Playback* playback : wanting) {
        if (playback->Voice) {
            mixer_->Change(*playback->Voice, playback->Setting);
            continue;
        }
        playback->Voice = freeVoices_.back();
        freeVoices_.pop_back();
        // Starting at Elapsed lets a sound that was paused or went unheard come in where its clock
        // stands, not at its beginning.
        mixer_->Start(*playback->Voice, *playback->File, playback->Setting, playback->Elapsed);
    }
}

void Audio::Release(Playback& playback) {
    if (!playback.Voice) return;
    mixer_->Stop(*playback.Voice);
    freeVoices_.push_back(*playback.Voice);
    playback.Voice.reset();
}

void Audio::Advance(Playback& playback, float seconds) {
    // A sound waits for its decoding, so that its opening is heard.
    if (playback.Paused || (mixer_ && !mixer_->Load(*playback.File))) return;
    // Elapsed counts seconds of the file, not of the game: half a second at pitch 2 adds 1.
    playback.Elapsed += seconds * playback.Setting.Pitch;
    if (playback.Setting.Loop) playback.Elapsed = std::fmod(playback.Elapsed, playback.File->Seconds());
}

void Audio::Record(float seconds) {
    framesOwed_ += static_cast<double>(seconds) * Mixer::kRate;
    const auto frames = static_cast<size_t>(framesOwed_);
    // The fraction is carried over, or the recording would slowly fall behind. If two updates are
    // worth 735.5 frames each, the first renders 735 and the second 736.
    framesOwed_ -= static_cast<double>(frames);
    recording_.resize(recording_.size() + 2 * frames);
    mixer_->Render(std::span(recording_).last(2 * frames));
}

} // namespace redoubt
