#pragma once

#include <cstddef>
#include <functional>
#include <numbers>
#include <vector>

namespace redoubt::synth {

constexpr int kRate = 44100;
/// Hertz. Anything lower only eats headroom.
constexpr float kLowestHeard = 25;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

/// A value that changes with the seconds since a sound began.
using Contour = std::function<float(float)>;

Contour Steady(float value);
/// Starts at `from` and closes on `to`, most of the way in `seconds`. Both must be positive.
Contour Glide(float from, float to, float seconds);

size_t SampleCount(float seconds);

enum class Pass { Low, Band, High };

/// One channel of sound. Times are in seconds, frequencies in hertz; every effect returns a new wave.
struct Wave {
    std::vector<float> Samples;

    float Seconds() const { return static_cast<float>(Samples.size()) / kRate; }
    float Peak() const;

    /// Mixes `other` in from the time `at`, growing as needed.
    Wave& Add(const Wave& other, float gain = 1, float at = 0);

    Wave Filter(Pass pass, const Contour& hertz, float resonance = 0.707f) const;
    Wave Low(float hertz) const { return Filter(Pass::Low, Steady(hertz)); }
    Wave High(float hertz) const { return Filter(Pass::High, Steady(hertz)); }
    Wave Band(float hertz, float resonance = 1) const { return Filter(Pass::Band, Steady(hertz), resonance); }

    Wave Shape(const Contour& gain) const;
    /// A smooth rise at the start and fall at the end.
    Wave Fade(float in, float out) const;
    /// Struck: falls to a third every `seconds`, and reaches silence by the end.
    Wave Decay(float seconds) const;
    Wave Scaled(float peak = 1) const;
    /// Saturates to a peak of 1; an amount of 1 is gentle, 5 is harsh.
    Wave Drive(float amount) const;
    /// The reverberation alone, 60 dB down after `seconds`. Each `room` number rings differently.
    Wave Reverb(float seconds, int room = 0) const;
    Wave WithRoom(float seconds, float amount) const;
    /// Folds everything after `seconds` back over the start, so that tails ring on across a loop's seam.
    Wave Wrapped(float seconds) const;
    /// Cross-fades everything after `seconds` into the start: a seamless loop of steady noise.
    Wave Looped(float seconds) const;
};

/// Two channels, or only Left for a mono sound.
struct Stereo {
    Wave Left, Right;

    /// `pan` runs from -1 (left) to 1.
    void Add(const Wave& wave, float gain, float at = 0, float pan = 0);
    void AddHall(float seconds, float amount);
    Stereo Wrapped(float seconds) const { return {Left.Wrapped(seconds), Right.Wrapped(seconds)}; }
};

} // namespace redoubt::synth
