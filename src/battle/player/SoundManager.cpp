/*
 * Thins out shots that come close together: requests compete for one slot, and the fixed step
 * plays the winner at slightly random intervals and pitch.
 */
#include "battle/player/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

constexpr float kPitchSpread = 0.15f, kIntervalSpread = 0.1f;

} // namespace

void SoundManager::AddShootSound(const AudioClip& clip, float distance) {
    const float volume = DistanceCurve.Evaluate(distance / MaxSQRDistance);
    // On equal volume the later shot wins. A direct call to AddRiochetSound replaces the waiting
    // clip even if it is louder.
    if (!ShootClip || volume >= ShootVol) AddRiochetSound(clip, volume);
}

void SoundManager::AddRiochetSound(const AudioClip& clip, float volume) {
    ShootClip = clip;
    ShootVol = volume;
}

void SoundManager::OnCreate() {
    AudioSources = Owner().GetAllInChildren<AudioSource>();
}

void SoundManager::FixedUpdate() {
    if (Timer <= 0) {
        if (ShootClip && !AudioSources.empty()) {
            AudioSource& source = *AudioSources.front();
            // Slowed time deepens the sound: at scale 0.5 the pitch lies between 0.425 and 0.575.
            source.Pitch = Rng().Range(1 - kPitchSpread, 1 + kPitchSpread) * Time().Scale;
            source.PlayOneShot(*ShootClip, ShootVol);
            // Emptying the slot lets the next shot in, however quiet.
            ShootClip.reset();
        }
        Timer = MinInterval * Rng().Range(1 - kIntervalSpread, 1 + kIntervalSpread);
    }
    Timer -= Clock::kFixedStep;
}

} // namespace redoubt
