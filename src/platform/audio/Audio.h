#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace redoubt {

class AudioListener;
class AudioSource;
class World;

/// The world's sound. Until an output is opened it only keeps time, and decodes and mixes nothing.
///
/// When more sounds play than the mixer has voices, loops and then the loudest are heard; the others run on unheard.
class Audio {
public:
    explicit Audio(World& world);

    /// Of everything, 0..1.
    float ListenerVolume = 1;

    /// Without a sound card this logs a warning and the game stays silent.
    void OpenSpeakers();
    /// Mixes each frame's share of sound into memory instead.
    void StartRecording();
    /// What was mixed since the last call: interleaved stereo at Mixer::kRate.
    std::vector<float> TakeRecording() { return std::exchange(recording_, {}); }

    /// A one-shot that belongs to no object, and so outlasts a screen that closes.
    void Play(const AudioClip& clip, float volume = 1);
    /// The same from a place in the world. It is at full volume within `minDistance` metres.
    void PlayAt(const AudioClip& clip, Vec3 position, float volume = 1, float minDistance = 4);
    /// Decodes the clip now rather than when it first plays, and finds out whether it exists.
    void Preload(const AudioClip& clip);

    void Update();

private:
    friend class AudioListener;
    friend class AudioSource;

    /// One sound under way.
    struct Playback {
        AudioClip Clip;
        /// Without one, the sound is at Position, or nowhere.
        Ref<AudioSource> Source;
        std::optional<Vec3> Position;
        float MinDistance = 0;
        float Volume = 1;
        bool OneShot = false;
        bool Paused = false;
        bool Stopped = false;

        const SoundFile* File = nullptr;
        float Elapsed = 0;
        Mixer::Setting Setting;
        std::optional<int> Voice;

        bool IsOver() const { return Stopped || Elapsed >= File->Seconds(); }
    };

    void Open(Mixer::Output output);
    void Start(Playback playback);
    Mixer::Setting SettingOf(const Playback& playback) const;
    Mixer::Setting HeardFrom(Vec3 position, float minDistance, float maxDistance) const;
    void ShareVoices();
    void Release(Playback& playback);
    void Advance(Playback& playback, float seconds);
    void Record(float seconds);

    World& world_;
    ClipLibrary clips_;
    std::unique_ptr<Mixer> mixer_;
    std::vector<Playback> playbacks_;
    std::vector<int> freeVoices_;
    std::vector<const AudioListener*> listeners_;
    bool isRecording_ = false;
    std::vector<float> recording_;
    double framesOwed_ = 0;
};

} // namespace redoubt
