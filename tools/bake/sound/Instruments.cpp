/*
 * Plays the notes and drum strokes that the music and some interface sounds are built from.
 * Strings, ShortStrings and Horn share Section, a trio of detuned saws, and differ in how they
 * filter and fade it; the others combine plain tones, bells, thumps and noise. Pitched instruments
 * have one signature and drums another, so callers can pass them around as function pointers, even
 * where an instrument ignores an argument.
 */
#include "bake/sound/Instruments.h"

#include <algorithm>
#include <cmath>

namespace redoubt::synth {
namespace {

/// Three players slightly out of tune with each other, each easing into a vibrato of their own.
Wave Section(Random& random, float hertz, float seconds, float spread) {
    Wave section;
    for (float detune : {-spread, 0.0f, spread}) {
        const float vibrato = random.Range(4.6f, 5.8f);
        const auto pitch = [=](float t) {
            // The vibrato reaches its full 0.4% after two thirds of a second, so a note of 0.1 s
            // gets barely 15% of it and stays steady.
            return hertz * (1 + detune + 0.004f * std::min(t * 1.5f, 1.0f) * std::sin(kTau * vibrato * t));
        };
        section.Add(Saw(pitch, seconds, random.Range(0.0f, 1.0f)), detune == 0 ? 0.55f : 0.3f);
    }
    return section;
}

} // namespace

Wave Strings(Random& random, float hertz, float seconds) {
    // The extra half second lets a chord fade out beneath the next one instead of leaving a hole.
    return Section(random, hertz, seconds + 0.5f, 0.005f).Low(1300 + hertz * 2).High(130).Fade(0.35f, 0.7f);
}

Wave ShortStrings(Random& random, float hertz, float seconds) {
    return Section(random, hertz, seconds + 0.08f, 0.006f)
        .Filter(Pass::Low, Glide(5200, 1300, 0.14f))
        .Decay(0.13f)
        .Fade(0.006f, 0.05f);
}

Wave Horn(Random& random, float hertz, float seconds) {
    // Brass opens up as the note speaks, then mellows.
    const auto brightness = [hertz](float t) {
        // The filter opens from 1.3 times the pitch to about 4.6 times at 0.1 s, then settles near
        // 3.8. Being relative to the pitch, it keeps low and high notes equally bright.
        return hertz * (1.3f + 4.2f * (1 - std::exp(-t / 0.05f)) * (0.6f + 0.4f * std::exp(-t / 0.4f)));
    };
    return Section(random, hertz, seconds + 0.07f, 0.0025f).Filter(Pass::Low, brightness, 0.9f).Fade(0.03f, 0.12f);
}

Wave Bass(Random&, float hertz, float seconds) {
    Wave note = Saw(Steady(hertz), seconds, 0.5f).Filter(Pass::Low, Glide(1500, 330, 0.16f), 1.2f);
    return note.Add(Sine(Steady(hertz), seconds), 0.4f).Drive(1.4f).Fade(0.004f, 0.035f);
}

// The length is ignored, as a plucked string rings for its own time.
Wave Lute(Random& random, float hertz, float) {
    constexpr float kPluckPoint = 0.19f;
    Wave note = Burst(random, 2400, 0.003f).Scaled(0.15f);
    for (int n = 1; n <= 12; ++n) {
        const auto harmonic = static_cast<float>(n);
        const float decay = 0.42f / std::pow(harmonic, 0.7f);
        // Plucking at 0.19 of the string weakens harmonics with a node near there: the fifth gets
        // about 0.03 against 0.56 for the first.
        const float gain = std::sin(kTau / 2 * harmonic * kPluckPoint) / harmonic;
        note.Add(Sine(Steady(hertz * harmonic), decay * 4).Decay(decay), gain);
    }
    return note.Scaled();
}

Wave Chime(Random&, float hertz, float seconds) {
    // Very short notes still ring for 0.2, and long ones stop growing at 0.6.
    return Bell(hertz, std::clamp(seconds, 0.2f, 0.6f));
}

Wave Kick(Random& random) {
    return Thump(165, 50, 0.06f).Add(Burst(random, 2500, 0.004f), 0.25f).Drive(1.8f);
}

Wave Snare(Random& random) {
    Wave snare = Burst(random, 3400, 0.06f, 0.5f);
    return snare.Add(Thump(260, 185, 0.035f), 0.6f).Drive(1.5f).Low(9000);
}

Wave Hat(Random& random) {
    return Burst(random, 9000, 0.018f, 1.5f).High(5500);
}

Wave Rim(Random& random) {
    return Wood(random, 820, 0.016f);
}

Wave WarDrum(Random& random) {
    Wave drum = Thump(115, 62, 0.16f);
    drum.Add(Burst(random, 190, 0.09f), 0.7f);
    return drum.Add(Burst(random, 900, 0.015f), 0.35f).Drive(1.5f);
}

Wave Tom(Random& random) {
    return Thump(210, 125, 0.08f).Add(Burst(random, 700, 0.025f), 0.45f).Scaled();
}

Wave Cymbal(Random& random) {
    Wave cymbal = Burst(random, 7000, 0.55f, 0.7f);
    for (float hertz : {2900.0f, 4300.0f, 5600.0f}) cymbal.Add(Burst(random, hertz, 0.45f, 14), 0.22f);
    return cymbal.High(1800).Scaled();
}

} // namespace redoubt::synth
