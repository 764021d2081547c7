#pragma once

#include "bake/sound/Sources.h"

/// The band. Every instrument plays one note, held for `seconds`, and may ring on after it.
namespace redoubt::synth {

using Instrument = Wave (*)(Random& random, float hertz, float seconds);
using Drum = Wave (*)(Random& random);

Wave Strings(Random& random, float hertz, float seconds);
Wave ShortStrings(Random& random, float hertz, float seconds);
Wave Horn(Random& random, float hertz, float seconds);
Wave Bass(Random& random, float hertz, float seconds);
Wave Lute(Random& random, float hertz, float seconds);
Wave Chime(Random& random, float hertz, float seconds);

Wave Kick(Random& random);
Wave Snare(Random& random);
Wave Hat(Random& random);
Wave Rim(Random& random);
Wave WarDrum(Random& random);
Wave Tom(Random& random);
Wave Cymbal(Random& random);

} // namespace redoubt::synth
