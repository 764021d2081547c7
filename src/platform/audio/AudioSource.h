#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace redoubt {

/// Plays sounds from its object. Changes to its fields reach what is already playing. It falls silent when it is
/// switched off, and plays nothing while it is off. The time scale does not affect it.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClip clip) : Clip(std::move(clip)) {}

    AudioClip Clip;
    /// 0..1.
    float Volume = 1;
    /// A factor of the speed.
    float Pitch = 1;
    /// -1 (left) to 1, for the share that is not spatial.
    float Pan = 0;
    /// 0 is heard as it is; 1 is heard from the object's place, by the listener.
    float SpatialBlend = 0;
    /// Metres. A spatial sound is at full volume within the first, and fades to nothing at the second.
    float MinDistance = 4;
    float MaxDistance = 120;
    bool Loop = false;
    bool PlayOnEnable = false;

    /// Starts Clip from its beginning, in place of the last one; after Pause, goes on from where it was.
    void Play();
    /// Plays over whatever else this source is playing, at `volumeScale` times Volume.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    void Pause();
    /// One-shots too.
    void Stop();
    /// One-shots count. It follows the game's frames, so it works with no sound card too.
    bool IsPlaying() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// The ears. Of those that are switched on, the one switched on last hears; with none, nothing is spatial.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace redoubt
