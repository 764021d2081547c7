#pragma once

#include "platform/audio/AudioClip.h"

namespace redoubt {

/// Starts that music, unless it is playing already.
void PlayMenuMusic(const AudioClip& clip);
/// One frame of a fade toward full volume, or toward silence.
void FadeMenuMusic(bool in, float seconds);

} // namespace redoubt
