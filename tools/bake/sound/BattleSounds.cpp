/*
 * Builds the sounds of the fight by layering short synthesised parts: thumps for weight, filtered
 * noise for the strike, crackle for debris and metal for ringing. BattleRecipes names the sounds
 * and sets their peak levels and takes; the functions above it do the mixing when a recipe is
 * made. Variation between takes comes from the Random passed in, whose draws happen in sequence,
 * so adding or moving a draw also changes the layers made after it.
 */
#include "bake/sound/Recipes.h"

#include <array>
#include <cmath>

namespace redoubt::synth {
namespace {

/// Heel, then toe, on grit.
Wave Step(Random& random, float gritHertz, int grains) {
    Wave step = Thump(random.Range(120.0f, 150.0f), 70, 0.02f).Scaled(0.6f);
    step.Add(Burst(random, 380, 0.025f), 0.8f);
    step.Add(Crackle(random, gritHertz, 0.09f, grains), 0.45f);
    // Drawn once and used twice, so that the toe's knock and its grit land together, 60 to 85 ms
    // after the heel.
    const float toe = random.Range(0.06f, 0.085f);
    step.Add(Burst(random, 700, 0.022f), 0.4f, toe);
    return step.Add(Crackle(random, gritHertz, 0.12f, grains), 0.3f, toe).Low(7000);
}

Wave ImpactGround(Random& random) {
    Wave hit = Burst(random, 1700, 0.009f);
    hit.Add(Burst(random, 420, 0.028f), 0.8f);
    return hit.Add(Crackle(random, 2800, 0.3f, 24), 0.3f, 0.015f);
}

// The three layers are mixed before Drive, so they distort together and fuse into one hit; Low
// then takes the edge off the distortion.
Wave ImpactFlesh(Random& random) {
    Wave hit = Thump(190, 75, 0.03f);
    hit.Add(Burst(random, 520, 0.03f, 1.5f), 0.9f);
    return hit.Add(Burst(random, 2100, 0.012f), 0.5f).Drive(2).Low(4500);
}

Wave ShieldBreak(Random& random) {
    Wave crash = Metal(random, 310, 0.16f);
    crash.Add(Thump(150, 55, 0.07f), 0.8f);
    crash.Add(Burst(random, 3500, 0.09f), 0.7f);
    for (int shard = 0; shard < 16; ++shard) {
        // The gain below falls with the delay: a shard at 0.02 s gets about 0.33, one at 0.6 s
        // about 0.07. Delays must stay under 0.75 s, where the gain would reach zero and then turn
        // negative.
        const float at = random.Range(0.02f, 0.6f), hertz = random.Range(1400.0f, 5200.0f);
        crash.Add(Metal(random, hertz, 0.03f), 0.45f * (0.75f - at), at);
    }
    return crash.Drive(1.5f).WithRoom(0.7f, 0.2f);
}

/// A man's voice: rough vocal folds and breath through the first three resonances of an "uh" that closes.
Wave Grunt(Random& random, float seconds, float fall) {
    const float hertz = random.Range(135.0f, 180.0f), open = random.Range(0.9f, 1.15f);
    const Contour jitter = Wander(random, 0.95f, 1.05f, 0.008f, seconds);
    const Contour rasp = Wander(random, 0.45f, 1, 0.005f, seconds);
    // The square root puts the top of the sine at a quarter of the length, so the pitch jumps up
    // early and then sags. With a fall of 0.3 the factor is 1.125 at that quarter and 0.7 at the
    // end, before jitter.
    const auto pitch = [&](float t) {
        return hertz * jitter(t) * (1 + 0.2f * std::sin(kTau / 2 * std::sqrt(t / seconds)) - fall * t / seconds);
    };
    Wave throat = Saw(pitch, seconds).Shape(rasp).Fade(0.025f, seconds * 0.7f);
    // The breath is made a quarter longer than the buzz, so the voice ends in air.
    throat.Add(Noise(random, seconds * 1.25f).Fade(0.01f, seconds), 0.3f);
    // Here and in the next band, `open` scales just the start of the glide. Voices therefore begin
    // with differently shaped mouths but close on the same 480 and 1000 Hz.
    Wave voice = throat.Filter(Pass::Band, Glide(720 * open, 480, seconds), 6);
    voice.Add(throat.Filter(Pass::Band, Glide(1250 * open, 1000, seconds), 8), 0.7f);
    voice.Add(throat.Band(2550, 10), 0.35f);
    return voice.Add(throat.Low(260), 0.25f).Drive(1.6f).Low(4500);
}

Wave BodyFall(Random& random) {
    Wave fall = Thump(110, 50, 0.05f);
    fall.Add(Burst(random, 260, 0.06f));
    // A second, softer knock 160 ms later, as the rest of the body comes down.
    fall.Add(Burst(random, 340, 0.04f), 0.6f, 0.16f);
    return fall.Add(Crackle(random, 1800, 0.3f, 20), 0.25f).Low(5000);
}

Wave Explosion(Random& random, float decay) {
    // The lengths follow from `decay`, so one number resizes the blast: 0.4 gives 2 s of noise, a
    // filter sweep of 0.52 s and debris spread over 1.6 s.
    const float seconds = decay * 5;
    const Contour roll = Wander(random, 0.5f, 1, 0.06f, seconds);
    Wave blast =
        Noise(random, seconds).Filter(Pass::Low, Glide(3800, 170, decay * 1.3f)).Shape(roll).Decay(decay).Scaled();
    blast.Add(Noise(random, seconds).Band(85, 1).Decay(decay * 1.3f).Scaled(), 0.55f);
    blast.Add(Thump(120, 36, decay * 0.4f), 0.55f);
    blast.Add(Burst(random, 2400, 0.015f, 0.5f), 0.7f);
    // The debris joins after Drive, so the blast doesn't crush its separate grains, but before the
    // room, so both share one space.
    Wave out = blast.Drive(3.5f);
    return out.Add(Crackle(random, 2000, decay * 4, 90), 0.13f, 0.2f).WithRoom(1.6f, 0.2f);
}

Wave FlashBang(Random& random) {
    Wave bang = Burst(random, 2600, 0.05f, 0.5f);
    bang.Add(Burst(random, 600, 0.08f));
    Wave out = bang.Add(Thump(200, 60, 0.05f), 0.6f).Drive(4).WithRoom(1.3f, 0.3f);
    // Two tones 6 Hz apart beat six times a second, which makes the ringing in the ears shimmer.
    // They are added after the room because they belong to the listener and not to the place.
    for (float hertz : {3520.0f, 3526.0f}) out.Add(Sine(Steady(hertz), 2.2f).Fade(0.15f, 1.9f), 0.025f);
    return out;
}

Wave SmokePop(Random& random) {
    Wave pop = Thump(320, 90, 0.03f);
    pop.Add(Metal(random, 900, 0.02f), 0.6f);
    return pop.Add(Burst(random, 3600, 0.22f).Fade(0.04f, 0.3f), 0.5f).WithRoom(0.6f, 0.2f);
}

Stereo SmokeLoop(Random& random) {
    // Half a second more is made than the 3 s asked of Looped. The sputter has to span the longer
    // time, since it shapes the noise before the loop is cut.
    constexpr float kLoop = 3, kMade = 3.5f;
    const Contour sputter = Wander(random, 0.6f, 1, 0.07f, kMade);
    Wave hiss = Noise(random, kMade).Band(3800, 1).Low(8000);
    return {hiss.Add(Noise(random, kMade).Band(500, 1), 0.9f).Shape(sputter).Looped(kLoop), {}};
}

/// A small piezo sounder in a case.
Wave Beep(float hertz, float seconds) {
    Wave beep = Sine(Steady(hertz), seconds);
    beep.Add(Sine(Steady(hertz * 2), seconds), 0.2f).Add(Sine(Steady(hertz * 3), seconds), 0.15f);
    return beep.Fade(0.003f, 0.02f).Scaled();
}

Wave BombDefused(Random& random) {
    Wave out = Metal(random, 2600, 0.012f);
    // A tone sliding from 900 down to 60 Hz, like a device losing power. The two beeps follow at
    // 0.55 and 0.67 s, a fourth apart, with 30 ms between them.
    out.Add(Saw(Glide(900, 60, 0.6f), 0.8f).Low(1500).Fade(0.01f, 0.6f), 0.35f, 0.05f);
    return out.Add(Beep(1319, 0.09f), 0.4f, 0.55f).Add(Beep(1760, 0.2f), 0.4f, 0.67f).WithRoom(0.5f, 0.2f);
}

Wave SafeDial(Random& random) {
    Wave dial;
    // The gaps of 40, 35 and 45 ms are uneven on purpose of sounding mechanical; a lower, longer
    // clunk follows 50 ms after the last click.
    for (float at : {0.0f, 0.04f, 0.075f, 0.12f}) dial.Add(Metal(random, 2400, 0.006f), 0.55f, at);
    return dial.Add(Metal(random, 1000, 0.018f), 1, 0.17f);
}

Wave SafeOpen(Random& random) {
    Wave door = Metal(random, 700, 0.03f).Scaled(0.6f);
    door.Add(Metal(random, 210, 0.14f), 1, 0.16f).Add(Thump(130, 60, 0.06f), 0.7f, 0.16f);
    // One slow buzz feeds three narrow bands, so the creak speeds up while its resonances stay
    // put. It enters at 0.35 s, after the bolt at 0.16 s.
    const Wave hinge = Saw(Glide(38, 85, 0.6f), 0.65f).Fade(0.15f, 0.3f);
    for (float hertz : {640.0f, 1130.0f, 1870.0f}) door.Add(hinge.Band(hertz, 22).Scaled(), 0.14f, 0.35f);
    return door.WithRoom(0.7f, 0.2f);
}

} // namespace

std::vector<Recipe> BattleRecipes() {
    // Effect takes a mono maker and has no argument for looping, which is why smoke_loop is
    // spelled out as a Recipe.
    return {
        Effect(
            "step_dirt", -16, [](Random& r) { return Step(r, 2300, 26); }, 4),
        Effect(
            "step_stone", -16, [](Random& r) { return Step(r, 3400, 4).WithRoom(0.25f, 0.15f); }, 4),
        Effect(
            "step_snow", -16, [](Random& r) { return Step(r, 1100, 60).Add(Crackle(r, 1400, 0.22f, 70), 0.5f); }, 4),
        Effect("impact_ground", -12, ImpactGround, 3),
        Effect(
            "impact_metal", -11, [](Random& r) { return Metal(r, r.Range(900.0f, 1400.0f), 0.05f).Drive(2); }, 3),
        Effect("impact_flesh", -9, ImpactFlesh, 3),
        Effect(
            "impact_shield", -10,
            [](Random& r) { return Metal(r, 460, 0.05f).Add(Burst(r, 2500, 0.015f), 0.7f).Drive(2); }, 3),
        Effect("shield_break", -5, ShieldBreak),
        Effect("hit_marker", -13, [](Random& r) { return Wood(r, 1900, 0.01f).Add(Thump(420, 240, 0.012f), 0.5f); }),
        Effect("hit_head", -10, [](Random& r) { return Metal(r, 2350, 0.07f).Add(Thump(380, 160, 0.02f), 0.6f); }),
        Effect("hit_kill", -9,
               [](Random& r) {
                   return Wood(r, 900, 0.02f).Add(Thump(200, 70, 0.05f)).Add(Bell(1568, 0.07f), 0.5f, 0.05f);
               }),
        Effect(
            "pain", -9, [](Random& r) { return Grunt(r, r.Range(0.2f, 0.32f), 0.3f); }, 4),
        Effect(
            "death", -8, [](Random& r) { return Grunt(r, r.Range(0.55f, 0.75f), 0.55f); }, 3),
        Effect("body_fall", -11, BodyFall, 2),
        Effect(
            "explosion_frag", -3, [](Random& r) { return Explosion(r, 0.4f); }, 2),
        Effect("explosion_flash", -3, FlashBang),
        Effect("explosion_smoke", -6, SmokePop),
        {.Name = "smoke_loop", .PeakDecibels = -10, .Make = SmokeLoop, .Loops = true},
        Effect("bomb_beep", -14,
               [](Random& r) { return Beep(1976, 0.09f).Add(Wood(r, 1200, 0.005f), 0.5f).WithRoom(0.2f, 0.2f); }),
        Effect("bomb_defused", -7, BombDefused),
        Effect("safe_beep", -11, SafeDial),
        Effect("safe_open", -6, SafeOpen),
    };
}

} // namespace redoubt::synth
