/*
 * Starts and fades the one background music source that GameManager holds.
 */
#include "battle/flow/MenuMusic.h"

#include "game/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Math.h"

namespace redoubt {
namespace {

/// Volume per second.
constexpr float kFadeSpeed = 2;

} // namespace

void PlayMenuMusic(const AudioClip& clip) {
    AudioSource& music = *GameManager::Me->BackgroundMusic;
    // Without this, asking again for the same clip would start it over.
    if (music.Clip == clip && music.IsPlaying()) return;
    music.Clip = clip;
    music.Play();
}

void FadeMenuMusic(bool in, float seconds) {
    // On the splash screen the volume is left as it is.
    if (GameManager::IsOnSplashScreen) return;
    AudioSource& music = *GameManager::Me->BackgroundMusic;
    music.Volume = MoveTowards(music.Volume, in ? GameManager::Me->BackgroundMusicMaxVolume : 0, kFadeSpeed * seconds);
}

} // namespace redoubt
