#pragma once

#include "bake/sound/Wave.h"
#include "platform/core/Random.h"

#include <span>

/// The raw material of every sound. Each peaks at about 1.
namespace redoubt::synth {

Wave Noise(Random& random, float seconds);
Wave Sine(const Contour& hertz, float seconds);
/// Band-limited. `phase` (0..1) keeps stacked saws from starting in step.
Wave Saw(const Contour& hertz, float seconds, float phase = 0);
/// A slow random drift between `low` and `high`, with a new goal every `period`, for up to `seconds`.
Contour Wander(Random& random, float low, float high, float period, float seconds);

/// A puff of noise around one frequency.
Wave Burst(Random& random, float hertz, float decay, float resonance = 0.8f);
/// A sine that drops in pitch: the weight of a blow.
Wave Thump(float from, float to, float decay);
/// A struck body that rings at the given multiples of `hertz`; higher modes die sooner.
Wave Ring(float hertz, std::span<const float> modes, float decay);
Wave Metal(Random& random, float hertz, float decay);
Wave Wood(Random& random, float hertz, float decay);
Wave Bell(float hertz, float decay);
/// Scattered grains that thin out: gravel, debris, sparks.
Wave Crackle(Random& random, float hertz, float seconds, int grains);
/// Air or cloth moving past, sweeping in pitch.
Wave Whoosh(Random& random, float from, float to, float seconds);

} // namespace redoubt::synth
