/*
 * Synthesises the looping background sounds of five places. Each place fills a Soundscape with
 * long beds and with short events at set times and pans, and Mix joins them into a loop of 24
 * seconds. The generators of a place draw in turn from one Random, so adding, removing or
 * reordering a random sound also changes those made after it.
 */
#include "bake/sound/Recipes.h"

#include <cmath>

namespace redoubt::synth {
namespace {

constexpr float kLoop = 24;
/// Beds run on past the loop's end, to be cross-faded into its start.
constexpr float kBed = kLoop + 3;

/// A place: steady beds, different in each ear, and distant events that echo.
class Soundscape {
public:
    // Calls `make` once per ear instead of sharing one wave, so random beds differ between the
    // ears and sound wide. A bed without chance in it, such as the refinery's 50 Hz hum, is the
    // same in both.
    void Bed(float gain, const std::function<Wave()>& make) {
        beds_.Left.Add(make().Scaled().Looped(kLoop), gain);
        beds_.Right.Add(make().Scaled().Looped(kLoop), gain);
    }

    void Event(const Wave& wave, float gain, float at, float pan) { events_.Add(wave.Scaled(), gain, at, pan); }

    Stereo Mix() {
        // Only the events echo; the beds stay dry. The hall must be added before the two are
        // joined, and the wrapping comes last because an echo can run on past the loop's end. Mix
        // changes both members, so it is meant to be called once.
        events_.AddHall(2.4f, 0.5f);
        beds_.Left.Add(events_.Left);
        beds_.Right.Add(events_.Right);
        return beds_.Wrapped(kLoop);
    }

private:
    Stereo beds_, events_;
};

/// Gusts that rise in pitch as they grow; a high resonance howls.
Wave Wind(Random& random, float hertz, float resonance) {
    // One contour drives both pitch and loudness. At 380 Hz the band moves between 380 * 0.8 = 304
    // and 380 * 1.4 = 532 Hz.
    const Contour gust = Wander(random, 0.4f, 1, 2.3f, kBed);
    return Noise(random, kBed)
        .Filter(
            Pass::Band, [&](float t) { return hertz * (0.4f + gust(t)); }, resonance)
        .Low(hertz * 4)
        .Shape(gust);
}

Wave Rumble(Random& random, float hertz) {
    // Two low passes in a row cut more steeply than one, and the high pass removes the deepest
    // part, which would use up level while hardly being heard.
    return Noise(random, kBed).Low(hertz).Low(hertz * 2).High(35);
}

/// Gain that beats `hertz` times a second; a greater `sharpness` makes shorter beats.
Contour Pulse(float hertz, float sharpness) {
    // The cosine term swings from 0 to 1 and back in each beat, starting silent. The power narrows
    // the peak: at a sharpness of 4, a value of 0.5 drops to 0.0625.
    return [=](float t) { return std::pow(0.5f - 0.5f * std::cos(kTau * hertz * t), sharpness); };
}

Wave Insects(Random& random, float hertz, float trill) {
    const Contour nearness = Wander(random, 0.1f, 1, 3, kBed);
    // The two narrow bands leave a thin, hissing tone about `hertz`; the fast pulse makes it
    // trill, and the slow contour lets it come near and draw away.
    return Noise(random, kBed).Band(hertz, 25).Band(hertz, 10).Shape(Pulse(trill, 2)).Shape(nearness);
}

/// A bird's or dog's call: each cry leaps up in pitch and sinks.
Wave Calls(Random& random, float hertz, float seconds, int count) {
    Wave calls;
    for (int call = 0; call < count; ++call) {
        const float top = hertz * random.Range(0.92f, 1.08f);
        const Contour rasp = Wander(random, 0.97f, 1.03f, 0.004f, seconds);
        const auto pitch = [&](float t) {
            // The square root puts the peak at a quarter of the cry: pitch climbs from 0.68 of
            // `top` to all of it there, then takes the other three quarters to sink back.
            return top * rasp(t) * (0.68f + 0.32f * std::sin(kTau / 2 * std::sqrt(t / seconds)));
        };
        const Wave cry = Saw(pitch, seconds).Band(hertz * 1.8f, 2).Low(hertz * 3).Fade(0.03f, seconds * 0.6f);
        // Cries start one and a half lengths apart, leaving a gap of half a length. Each is 0.12
        // weaker than the last, so the gain stays above zero for up to nine of them.
        calls.Add(cry, 1 - 0.12f * static_cast<float>(call), seconds * 1.5f * static_cast<float>(call));
    }
    return calls;
}

Wave Creak(Random& random, float hertz) {
    // A saw at 25 to 70 Hz is slow enough to be heard as separate slips, which the two narrow
    // bands below then set ringing.
    const Wave slips = Saw(Wander(random, 25, 70, 0.3f, 1.1f), 1.1f).Fade(0.3f, 0.5f);
    return slips.Band(hertz, 25).Add(slips.Band(hertz * 2.3f, 25)).Low(2500);
}

Stereo Desert(Random& random) {
    Soundscape place;
    place.Bed(0.8f, [&] { return Wind(random, 380, 1.2f); });
    place.Bed(0.12f, [&] { return Wind(random, 3200, 0.8f); });
    place.Bed(0.13f, [&] { return Insects(random, 5600, 38); });
    place.Event(Calls(random, 2300, 0.9f, 1), 0.2f, 5, 0.6f);
    place.Event(Creak(random, 520), 0.2f, 11.5f, -0.6f);
    place.Event(Calls(random, 2200, 0.7f, 2), 0.12f, 18, -0.3f);
    return place.Mix();
}

Stereo Harbour(Random& random) {
    Soundscape place;
    place.Bed(0.8f, [&] {
        const Contour swell = Wander(random, 0.3f, 1, 1.7f, kBed);
        // The swell opens the filter as it gets louder: at 0.3 the cutoff is 2200 * 0.09 = 198 Hz,
        // and at 1 the full 2200.
        return Noise(random, kBed)
            .Filter(Pass::Low, [&](float t) { return 2200 * swell(t) * swell(t); })
            .High(90)
            .Shape(swell);
    });
    place.Bed(0.3f, [&] { return Rumble(random, 110); });
    place.Event(Calls(random, 1350, 0.28f, 4), 0.35f, 5, -0.6f);
    place.Event(Calls(random, 1500, 0.22f, 5), 0.2f, 15.5f, 0.7f);
    // Two steady tones about a major third apart, muffled by the low pass, sound as one blast.
    place.Event(Saw(Steady(98), 2.6f).Add(Saw(Steady(123.5f), 2.6f)).Low(420).Fade(0.25f, 0.6f), 0.35f, 8, 0.3f);
    place.Event(Creak(random, 340), 0.25f, 13, -0.4f);
    for (float at : {20.0f, 20.9f}) place.Event(Metal(random, 620, 0.5f).Low(2500), 0.18f, at, 0.5f);
    return place.Mix();
}

Stereo Refinery(Random& random) {
    Soundscape place;
    place.Bed(0.55f, [&] { return Rumble(random, 220); });
    place.Bed(0.14f, [&] { return Saw(Steady(50), kBed).Band(200, 1).Low(700); });
    // At 1.5 beats a second the loop holds 36 whole beats, so the rhythm stays even across the
    // seam. A rate that leaves a part of a beat would stumble there.
    place.Bed(0.35f, [&] { return Noise(random, kBed).Band(420, 3).Low(1500).Shape(Pulse(1.5f, 4)); });
    place.Bed(0.1f, [&] { return Wind(random, 1500, 6); });
    for (const auto& [at, pan] : {std::pair{3.0f, 0.7f}, {16.0f, -0.6f}})
        place.Event(Burst(random, 3800, 0.6f).Low(7000).Fade(0.08f, 1), 0.35f, at, pan);
    for (float at : {8.0f, 8.7f, 9.4f, 21.0f}) place.Event(Metal(random, 290, 0.18f).Low(2200), 0.3f, at, -0.3f);
    return place.Mix();
}

Stereo OldTown(Random& random) {
    Soundscape place;
    place.Bed(0.3f, [&] { return Wind(random, 260, 0.8f); });
    place.Bed(0.13f, [&] {
        // The band's centre wanders too quickly to be followed as a melody, and so is heard as a
        // patter.
        const Contour splash = Wander(random, 700, 3200, 0.012f, kBed);
        return Noise(random, kBed).Filter(Pass::Band, splash, 7).Low(5000);
    });
    place.Bed(0.18f, [&] { return Insects(random, 4300, 30).Shape(Pulse(2.5f, 2)); });
    for (float at : {4.0f, 6.2f, 8.4f})
        place.Event(Bell(294, 1.1f).Add(Bell(350, 0.7f), 0.4f).Low(1800), 0.45f, at, -0.5f);
    place.Event(Calls(random, 430, 0.16f, 3), 0.2f, 15, 0.7f);
    place.Event(Calls(random, 3300, 0.07f, 6), 0.1f, 20, -0.2f);
    return place.Mix();
}

Stereo Mountain(Random& random) {
    Soundscape place;
    place.Bed(0.7f, [&] { return Wind(random, 300, 0.9f); });
    // The same gusts as the bed above, but the high resonance here and in the next bed narrows the
    // noise until it whistles.
    place.Bed(0.45f, [&] { return Wind(random, 620, 14); });
    place.Bed(0.16f, [&] { return Wind(random, 1250, 22); });
    place.Bed(0.1f, [&] { return Wind(random, 4000, 0.7f); });
    place.Event(Calls(random, 640, 0.26f, 3), 0.22f, 6, 0.6f);
    place.Event(Creak(random, 260), 0.25f, 14, -0.7f);
    place.Event(Crackle(random, 900, 1.6f, 40).Low(2500), 0.2f, 19, 0.2f);
    return place.Mix();
}

// Sets Loops for each place, which holds because Soundscape::Mix wraps the sound to the loop's
// length.
Recipe Place(const char* name, Stereo (*make)(Random&)) {
    return {.Name = std::string("ambience_") + name, .PeakDecibels = -2, .Make = make, .Loops = true};
}

} // namespace

std::vector<Recipe> AmbienceRecipes() {
    return {Place("desert", Desert), Place("harbour", Harbour), Place("refinery", Refinery), Place("town", OldTown),
            Place("mountain", Mountain)};
}

} // namespace redoubt::synth
