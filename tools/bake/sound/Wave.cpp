/*
 * Holds the signal processing that the sources, instruments and recipes rest on. Contours supply
 * values that change over time, and Filter and Shape apply them sample by sample; Fade, Decay,
 * Scaled and Looped are built on Shape. Add is the one Wave method here that changes its own wave,
 * while the rest work on copies and can be chained. Stereo places waves between two channels and
 * gives each its own reverberation.
 */
#include "bake/sound/Wave.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace redoubt::synth {
namespace {

float TimeOf(size_t sample) {
    return static_cast<float>(sample) / kRate;
}

float SmoothRamp(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

/// One line of a feedback delay network. It loses highs on every pass, as air and walls do.
struct DelayLine {
    std::vector<float> Samples;
    // The gain for one trip through the line.
    float Feedback = 0;
    // The state of the low-pass filter, carried from sample to sample.
    float Damped = 0;
};

} // namespace

Contour Steady(float value) {
    return [value](float) { return value; };
}

Contour Glide(float from, float to, float seconds) {
    // Moves by ratio, so the pitch falls evenly to the ear. From 200 to 50, it starts at 200 and
    // has reached about 60 after `seconds`.
    return [=](float t) { return to * std::pow(from / to, std::exp(-2 * t / seconds)); };
}

size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * kRate));
}

float Wave::Peak() const {
    float peak = 0;
    for (float sample : Samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Wave& Wave::Add(const Wave& other, float gain, float at) {
    const size_t start = SampleCount(at);
    // Grows with zeros, which also fill any gap between the old end and `start`. `at` must not be
    // negative, since the start is an unsigned count.
    Samples.resize(std::max(Samples.size(), start + other.Samples.size()));
    for (size_t i = 0; i < other.Samples.size(); ++i) Samples[start + i] += other.Samples[i] * gain;
    return *this;
}

// A trapezoidal state-variable filter, which stays stable however fast its frequency moves.
Wave Wave::Filter(Pass pass, const Contour& hertz, float resonance) const {
    constexpr size_t kRetuneEvery = 8;
    Wave out = *this;
    const float damping = 1 / resonance;
    float g = 0, bandState = 0, lowState = 0;
    for (size_t i = 0; i < Samples.size(); ++i) {
        // The tangent is costly, so it is taken once in 8 samples. It grows without bound towards
        // half the sample rate, and the limit of 0.45 (19845 Hz) keeps it finite.
        if (i % kRetuneEvery == 0) g = std::tan(kTau / 2 * std::clamp(hertz(TimeOf(i)) / kRate, 0.0f, 0.45f));
        const float band = (bandState + g * (Samples[i] - lowState)) / (1 + g * (g + damping));
        const float low = lowState + g * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        // Scaling the band by the damping holds its centre at a gain of 1 whatever the resonance.
        // The high output is what the other two leave of the input.
        out.Samples[i] = pass == Pass::Low    ? low
                         : pass == Pass::Band ? band * damping
                                              : Samples[i] - damping * band - low;
    }
    return out;
}

Wave Wave::Shape(const Contour& gain) const {
    Wave out = *this;
    for (size_t i = 0; i < Samples.size(); ++i) out.Samples[i] *= gain(TimeOf(i));
    return out;
}

Wave Wave::Fade(float in, float out) const {
    return Shape([=, end = Seconds()](float t) { return SmoothRamp(t / in) * SmoothRamp((end - t) / out); });
}

Wave Wave::Decay(float seconds) const {
    // The rise of 0.3 ms avoids a click at the start. The fall over the last quarter takes the
    // remaining exponential tail to zero.
    return Shape([seconds](float t) { return std::exp(-t / seconds); }).Fade(0.0003f, Seconds() / 4);
}

Wave Wave::Scaled(float peak) const {
    // Divides by the peak, so the wave needs a sample other than zero.
    return Shape(Steady(peak / Peak()));
}

Wave Wave::Drive(float amount) const {
    // Scaling first makes the harshness depend on `amount` alone, not on how loud the wave was.
    Wave out = Scaled(amount);
    for (float& sample : out.Samples) sample = std::tanh(sample);
    return out.Scaled();
}

Wave Wave::Reverb(float seconds, int room) const {
    constexpr std::array<size_t, 8> kLengths{601, 887, 1153, 1499, 1867, 2293, 2789, 3373};
    std::array<DelayLine, kLengths.size()> lines;
    for (size_t n = 0; n < lines.size(); ++n) {
        // `room` lengthens each line by a different amount: room 1 turns 601 into 647 and 3373
        // into 3517 samples.
        lines[n].Samples.resize(kLengths[n] + static_cast<size_t>(room) * (46 + 14 * n));
        // Longer lines lose more per trip, so that all fade at the same rate. A line of 601
        // samples gets about 0.954 for a reverberation of 2 s.
        lines[n].Feedback = std::pow(0.001f, TimeOf(lines[n].Samples.size()) / seconds);
    }
    Wave out = High(140);
    // `out` starts as the filtered input, with silence added for the tail. Each sample is read as
    // input before the loop replaces it with output.
    out.Samples.resize(Samples.size() + SampleCount(seconds));
    for (size_t i = 0; i < out.Samples.size(); ++i) {
        std::array<float, lines.size()> heard{};
        for (size_t n = 0; n < lines.size(); ++n) {
            DelayLine& line = lines[n];
            // The slot still holds what was written one full line length ago, so it must be read
            // before the new value goes in below.
            line.Damped += 0.55f * (line.Samples[i % line.Samples.size()] - line.Damped);
            heard[n] = line.Damped * line.Feedback;
        }
        // A Hadamard mix feeds every line into every other without adding energy.
        for (size_t span = 1; span < heard.size(); span *= 2)
            for (size_t n = 0; n < heard.size(); ++n)
                if (!(n & span)) {
                    // Three rounds, with spans of 1, 2 and 4, mix all eight lines. Dividing by the
                    // root of 2 keeps a² + b² the same.
                    const float a = heard[n], b = heard[n + span];
                    heard[n] = (a + b) / std::numbers::sqrt2_v<float>;
                    heard[n + span] = (a - b) / std::numbers::sqrt2_v<float>;
                }
        for (size_t n = 0; n < lines.size(); ++n)
            lines[n].Samples[i % lines[n].Samples.size()] = heard[n] + out.Samples[i] * (n % 3 ? 0.7f : -0.7f);
        out.Samples[i] = heard[0];
    }
    return out;
}

Wave Wave::WithRoom(float seconds, float amount) const {
    return Wave(*this).Add(Reverb(seconds), amount);
}

Wave Wave::Wrapped(float seconds) const {
    Wave out{std::vector<float>(SampleCount(seconds))};
    // A 5 s wave wrapped at 4 s has its last second added to its first. Longer tails go round as
    // often as they need.
    for (size_t i = 0; i < Samples.size(); ++i) out.Samples[i % out.Samples.size()] += Samples[i];
    return out;
}

Wave Wave::Looped(float seconds) const {
    const float overlap = Seconds() - seconds;
    return Shape([=](float t) {
               // The end fades out as a cosine while the start fades in as a sine. Their squares
               // add up to 1, so noise keeps its loudness across the seam. The wave must be longer
               // than `seconds`.
               return std::sin(kTau / 4 * std::min({t / overlap, 1.0f, (seconds + overlap - t) / overlap}));
           })
        .Wrapped(seconds);
}

void Stereo::Add(const Wave& wave, float gain, float at, float pan) {
    // Maps -1..1 to a quarter circle, which keeps the total power constant: the centre gets 0.707
    // on each side.
    const float angle = (pan + 1) * kTau / 8;
    Left.Add(wave, gain * std::cos(angle), at);
    Right.Add(wave, gain * std::sin(angle), at);
}

void Stereo::AddHall(float seconds, float amount) {
    // Summed before either side changes, so the right hall does not pick up the left one.
    const Wave both = Wave(Left).Add(Right);
    Left.Add(both.Reverb(seconds, 1), amount / 2);
    Right.Add(both.Reverb(seconds, 2), amount / 2);
}

} // namespace redoubt::synth
