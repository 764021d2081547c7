#pragma once

#include "bake/sound/Wave.h"
#include "platform/core/Files.h"

namespace redoubt::synth {

/// Writes Ogg Vorbis. The same sound always gives the same bytes. Throws FileError.
void WriteOgg(const Path& file, const Stereo& sound);

} // namespace redoubt::synth
