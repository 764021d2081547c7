/*
 * Generates the basic sounds that recipes are layered from. Oscillate drives the pitched sources,
 * Noise the unpitched ones, and the struck sounds are built on top: Burst is filtered noise, Ring
 * is a stack of decaying sines, and Metal and Wood add a short Burst to a Ring for the impact.
 * Most of them end in Scaled, because filtering, decay and layering all change the level.
 */
#include "bake/sound/Sources.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace redoubt::synth {
namespace {

/// After this many time constants a struck sound is over.
constexpr float kDecaysHeard = 6;

/// `shape` gets the phase (0..1) and the step that it takes per sample.
Wave Oscillate(const Contour& hertz, float seconds, double phase, auto shape) {
    Wave out{std::vector<float>(SampleCount(seconds))};
    for (size_t i = 0; i < out.Samples.size(); ++i) {
        // In cycles per sample: 441 Hz gives 0.01, or 100 samples to a cycle.
        const float step = hertz(static_cast<float>(i) / kRate) / kRate;
        out.Samples[i] = shape(static_cast<float>(phase), step);
        // Adding up the phase, rather than multiplying frequency by time, keeps the wave unbroken
        // while the pitch moves. Wrapping it to 0..1 keeps it precise in long sounds.
        phase += step;
        phase -= std::floor(phase);
    }
    return out;
}

} // namespace

Wave Noise(Random& random, float seconds) {
    Wave out{std::vector<float>(SampleCount(seconds))};
    for (float& sample : out.Samples) sample = random.Range(-1.0f, 1.0f);
    return out;
}

Wave Sine(const Contour& hertz, float seconds) {
    return Oscillate(hertz, seconds, 0, [](float phase, float) { return std::sin(kTau * phase); });
}

Wave Saw(const Contour& hertz, float seconds, float phase) {
    return Oscillate(hertz, seconds, phase, [](float at, float step) {
        // Rounding the jump over one sample on each side removes most aliasing.
        const float after = std::max(0.0f, 1 - at / step), before = std::max(0.0f, 1 - (1 - at) / step);
        // With a step of 0.01, a phase of 0.995 gives 0.99 - 0.25 = 0.74 and a phase of 0.005
        // gives -0.99 + 0.25 = -0.74, so the jump is less steep.
        return 2 * at - 1 + after * after - before * before;
    });
}

Contour Wander(Random& random, float low, float high, float period, float seconds) {
    // At the time t the contour reads goals t / period and the one after. One second at a period
    // of 0.25 makes 7 goals and reads up to number 5. Times well past `seconds` make at() throw.
    std::vector<float> goals(static_cast<size_t>(seconds / period) + 3);
    for (float& goal : goals) goal = random.Range(low, high);
    return [goals, period](float t) {
        const auto index = static_cast<size_t>(t / period);
        const float x = t / period - static_cast<float>(index);
        return std::lerp(goals.at(index), goals.at(index + 1), x * x * (3 - 2 * x));
    };
}

Wave Burst(Random& random, float hertz, float decay, float resonance) {
    return Noise(random, decay * kDecaysHeard).Band(hertz, resonance).Decay(decay).Scaled();
}

Wave Thump(float from, float to, float decay) {
    return Sine(Glide(from, to, decay), decay * kDecaysHeard).Decay(decay);
}

Wave Ring(float hertz, std::span<const float> modes, float decay) {
    constexpr float kHighestMode = 16000;
    Wave out;
    for (float mode : modes)
        if (const float modeDecay = decay / std::sqrt(mode); hertz * mode < kHighestMode)
            out.Add(Sine(Steady(hertz * mode), modeDecay * kDecaysHeard).Decay(modeDecay), 1 / mode);
    return out.Scaled();
}

Wave Metal(Random& random, float hertz, float decay) {
    std::array modes{1.0f, 1.47f, 2.09f, 2.76f, 3.61f, 4.83f, 5.4f};
    // Detuning each mode by up to 4% makes every strike ring a little differently.
    for (float& mode : modes) mode *= random.Range(0.96f, 1.04f);
    return Ring(hertz, modes, decay).Add(Burst(random, hertz * 2, 0.004f), 0.9f).Scaled();
}

Wave Wood(Random& random, float hertz, float decay) {
    return Ring(hertz, std::array{1.0f, 2.31f, 3.9f}, decay).Add(Burst(random, hertz * 3, 0.003f), 0.6f).Scaled();
}

Wave Bell(float hertz, float decay) {
    // The close pair 2.0 and 2.007 beats slowly: at 500 Hz they are 3.5 Hz apart.
    return Ring(hertz, std::array{1.0f, 2.0f, 2.007f, 3.01f, 4.17f, 5.43f}, decay);
}

Wave Crackle(Random& random, float hertz, float seconds, int grains) {
    Wave out;
    for (int i = 0; i < grains; ++i) {
        const float late = random.Range(0.0f, 1.0f);
        const float pitch = hertz * random.Range(0.5f, 1.8f);
        const float gain = random.Range(0.3f, 1.0f) * (1 - 0.85f * late);
        // Squaring `late` crowds the grains towards the start: 0.5 lands a quarter of the way in,
        // with its gain cut to 0.575 of the draw.
        out.Add(Burst(random, pitch, 0.003f, 2), gain, late * late * seconds);
    }
    return out.Scaled();
}

Wave Whoosh(Random& random, float from, float to, float seconds) {
    return Noise(random, seconds)
        .Filter(Pass::Band, Glide(from, to, seconds), 1.6f)
        .Low(7000)
        .Fade(seconds * 0.4f, seconds * 0.6f)
        .Scaled();
}

} // namespace redoubt::synth
