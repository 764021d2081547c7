/*
 * Turns a source's calls into changes to the playbacks that Audio holds, which it finds by their
 * Source. Stopping or pausing only sets flags here; the voice is given back in Audio's next
 * Update.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/scene/World.h"

namespace redoubt {

void AudioSource::Play() {
    if (!IsEnabled() || !Owner().IsActive()) return;
    Audio& audio = System<Audio>();
    bool resumed = false;
    for (Audio::Playback& playback : audio.playbacks_) {
        if (playback.Source != this) continue;
        const bool resumes = playback.Paused && playback.Clip == Clip;
        // A paused one-shot of the same clip goes on too, but does not count as resuming Clip,
        // which then still starts.
        resumed |= resumes && !playback.OneShot;
        playback.Stopped |= !resumes && !playback.OneShot;
        playback.Paused = false;
    }
    if (!resumed) audio.Start({.Clip = Clip, .Source = this});
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!IsEnabled() || !Owner().IsActive()) return;
    System<Audio>().Start({.Clip = clip, .Source = this, .Volume = volumeScale, .OneShot = true});
}

void AudioSource::Pause() {
    for (Audio::Playback& playback : System<Audio>().playbacks_)
        if (playback.Source == this && !playback.IsOver()) playback.Paused = true;
}

void AudioSource::Stop() {
    for (Audio::Playback& playback : System<Audio>().playbacks_)
        if (playback.Source == this) {
            playback.Stopped = true;
            playback.Source = nullptr;
        }
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(System<Audio>().playbacks_, [this](const Audio::Playback& playback) {
        return playback.Source == this && !playback.Paused && !playback.IsOver();
    });
}

void AudioSource::OnCreate() {
    System<Audio>().Preload(Clip);
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioListener::OnEnable() {
    System<Audio>().listeners_.push_back(this);
}

void AudioListener::OnDisable() {
    // Removal works from any place in the list, so the listener switched on before takes over if
    // the last one goes.
    std::erase(System<Audio>().listeners_, this);
}

} // namespace redoubt
