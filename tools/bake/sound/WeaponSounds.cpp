/*
 * Builds the recipes for shots, reloads, handling, spent shells and grenades. Small gestures such
 * as Clack, Scrape and Rack are made from the basic sources, and larger functions lay them out in
 * time by adding them at offsets in seconds. WeaponRecipes gives each one a name and a peak level,
 * and makes the shots from the table of guns. Each clip draws from the one Random it is given, so
 * adding or moving a draw changes everything after it in that clip.
 */
#include "bake/sound/Recipes.h"

namespace redoubt::synth {
namespace {

/// What sets one class of gun apart. Decays are in seconds.
struct Gun {
    // Completes the clip's name after "shot_".
    const char* Name;
    // ActionDelay is the time from the start of the shot to the metallic click of the mechanism.
    float CrackHertz, BodyHertz, BodyDecay, ThumpHertz, TailDecay, ActionDelay, PeakDecibels;
};

constexpr Gun kGuns[] = {
    {"pistol", 3400, 1100, 0.030f, 210, 0.13f, 0.045f, -4}, {"smg", 4200, 1400, 0.022f, 240, 0.10f, 0.030f, -5},
    {"rifle", 2900, 800, 0.042f, 170, 0.19f, 0.050f, -3},   {"machinegun", 2300, 560, 0.050f, 140, 0.21f, 0.060f, -3},
    {"shotgun", 1800, 420, 0.085f, 120, 0.28f, 0.090f, -2}, {"sniper", 3600, 520, 0.095f, 110, 0.48f, 0.070f, -2},
};

/// The report rolling away, with a few slaps off nearby walls.
Wave Tail(Random& random, const Gun& gun, const Wave& blast) {
    // Five time constants, by which the tail is below 1% of its start. The flutter contour must
    // cover the same length as the noise.
    const float seconds = gun.TailDecay * 5;
    const Contour flutter = Wander(random, 0.55f, 1, 0.035f, seconds);
    Wave tail = Noise(random, seconds)
                    .Filter(Pass::Low, Glide(gun.CrackHertz, 380, gun.TailDecay * 3))
                    .Shape(flutter)
                    .Decay(gun.TailDecay)
                    .Fade(0.015f, 0.05f)
                    .Scaled();
    for (float wall : {1.0f, 1.9f, 3.1f})
        tail.Add(blast.Low(1800 / wall), 0.3f / wall, wall * random.Range(0.07f, 0.09f));
    return tail;
}

Wave Shot(Random& random, const Gun& gun) {
    // The crack, the body and the start of the thump share one factor, so a take shifts by up to
    // 7% without its main layers drifting apart.
    const float tune = random.Range(0.93f, 1.07f);
    Wave blast = Burst(random, gun.CrackHertz * tune, 0.008f, 0.5f);
    blast.Add(Burst(random, gun.BodyHertz * tune, gun.BodyDecay, 0.6f), 1.1f);
    blast.Add(Burst(random, gun.ThumpHertz * 1.5f, gun.BodyDecay * 1.2f), 0.6f);
    blast.Add(Thump(gun.ThumpHertz * tune, gun.ThumpHertz * 0.38f, gun.BodyDecay), 0.6f);
    // Saturating the sum fuses the layers into one blast, and the low-pass softens the harmonics
    // this adds. The tail and the click come afterwards and stay undistorted.
    Wave shot = blast.Drive(3.2f).Low(11000);
    // Tail reads `shot` for its echoes and returns a separate wave before Add changes `shot`.
    shot.Add(Tail(random, gun, shot), 0.36f);
    return shot.Add(Metal(random, gun.CrackHertz * 0.55f, 0.012f), 0.16f, gun.ActionDelay);
}

/// Steel parts meeting, with a bounce.
Wave Clack(Random& random, float hertz) {
    Wave clack = Metal(random, hertz, 0.014f);
    clack.Add(Burst(random, hertz * 0.35f, 0.014f), 0.7f);
    // The bounce is a higher, shorter strike 18 ms after the first.
    return clack.Add(Metal(random, hertz * 1.4f, 0.008f), 0.5f, 0.018f).Scaled();
}

Wave Scrape(Random& random, float hertz, float seconds) {
    // A new goal every 6 ms makes the level rattle like a rough surface. Cloth uses 25 ms, which
    // is heard as slower folds.
    const Contour grip = Wander(random, 0.3f, 1, 0.006f, seconds);
    return Whoosh(random, hertz, hertz * 1.7f, seconds).Shape(grip);
}

Wave Cloth(Random& random, float seconds) {
    const Contour folds = Wander(random, 0.3f, 1, 0.025f, seconds);
    return Whoosh(random, 600, 1700, seconds).Shape(folds);
}

/// A slide, bolt or pump pulled back and sent home.
Wave Rack(Random& random, float hertz, float gap) {
    // Two strokes: back at 0 with its stop at 0.06 s, then forward at `gap` with its stop 0.04 s
    // later. The last clack is the loudest and has a thump under it for weight.
    Wave rack;
    rack.Add(Scrape(random, hertz * 1.3f, 0.08f), 0.4f);
    rack.Add(Clack(random, hertz * 1.15f), 0.65f, 0.06f);
    rack.Add(Scrape(random, hertz * 1.6f, 0.05f), 0.35f, gap);
    rack.Add(Clack(random, hertz), 1, gap + 0.04f);
    return rack.Add(Thump(200, 110, 0.02f), 0.35f, gap + 0.04f);
}

// The later events hang on `seconds`. At 1.3 s the magazine scrapes in from 0.576 s and seats at
// 0.676 s, and the rack starts at 1.0 s, with its final clack at 1.2 s. `seconds` must be at least
// 0.3, or the rack would start before 0.
Wave MagazineReload(Random& random, float hertz, float seconds) {
    Wave reload = Clack(random, hertz * 1.5f).Scaled(0.45f);
    reload.Add(Scrape(random, hertz, 0.18f), 0.35f, 0.06f);
    reload.Add(Cloth(random, seconds * 0.3f), 0.2f, seconds * 0.17f);
    reload.Add(Scrape(random, hertz * 0.8f, 0.11f), 0.4f, seconds * 0.52f - 0.1f);
    reload.Add(Clack(random, hertz * 0.7f), 0.9f, seconds * 0.52f);
    reload.Add(Thump(220, 120, 0.025f), 0.45f, seconds * 0.52f);
    return reload.Add(Rack(random, hertz, 0.16f), 1, seconds - 0.3f).WithRoom(0.3f, 0.1f);
}

Wave BeltReload(Random& random) {
    Wave reload = MagazineReload(random, 950, 2.6f);
    // Nine ticks from 1.5 s to at most 1.88 s fall between the seating at about 1.35 s and the
    // rack at 2.3 s. They are added after the room and so stay dry.
    for (int link = 0; link < 9; ++link) {
        const float at = 1.5f + 0.045f * static_cast<float>(link) + random.Range(0.0f, 0.02f);
        reload.Add(Metal(random, 2900, 0.015f), 0.22f, at);
    }
    return reload.Add(Clack(random, 620), 0.9f, 2.05f);
}

Wave ShellReload(Random& random) {
    Wave reload;
    // Four rounds at slightly uneven times. Each slides, knocks after 0.09 s and clicks after 0.11
    // s, so the last is in at 1.36 s, before the rack at 1.65 s.
    for (float at : {0.0f, 0.42f, 0.82f, 1.25f}) {
        reload.Add(Scrape(random, 1200, 0.1f), 0.3f, at);
        reload.Add(Wood(random, 480, 0.018f), 0.5f, at + 0.09f);
        reload.Add(Clack(random, 1900), 0.4f, at + 0.11f);
    }
    return reload.Add(Rack(random, 850, 0.2f), 1, 1.65f).WithRoom(0.3f, 0.1f);
}

Wave Handle(Random& random, float seconds, float clackHertz, float clackGain) {
    Wave handle = Cloth(random, seconds).Scaled(0.5f);
    // The clack comes late in the movement: at 0.21 s for a length of 0.3 s.
    return handle.Add(Clack(random, clackHertz), clackGain, seconds * 0.7f);
}

// `strike` is a plain function pointer, so Metal and Wood both fit as the material.
Wave Bounces(Random& random, Wave (*strike)(Random&, float, float), float hertz, float decay) {
    Wave out;
    float gap = random.Range(0.11f, 0.16f), at = 0;
    for (float gain : {1.0f, 0.6f, 0.4f, 0.22f, 0.1f}) {
        out.Add(strike(random, hertz, decay), gain, at);
        at += gap;
        // Each gap is about two thirds of the one before, as when something bounces lower and
        // lower. A first gap of 0.12 s puts the hits at 0, 0.12, 0.20, 0.25 and 0.29 s.
        gap *= 0.66f;
    }
    return out;
}

} // namespace

std::vector<Recipe> WeaponRecipes() {
    std::vector<Recipe> recipes = {
        Effect("reload_pistol", -8, [](Random& r) { return MagazineReload(r, 1800, 1.3f); }),
        Effect("reload_rifle", -8, [](Random& r) { return MagazineReload(r, 1350, 1.8f); }),
        Effect("reload_sniper", -8, [](Random& r) { return MagazineReload(r, 1100, 2.2f); }),
        Effect("reload_machinegun", -8, BeltReload),
        Effect("reload_shotgun", -8, ShellReload),
        Effect("gun_empty", -10, [](Random& r) { return Clack(r, 2300).WithRoom(0.2f, 0.1f); }),
        Effect("gun_ready", -10,
               [](Random& r) { return Cloth(r, 0.2f).Scaled(0.3f).Add(Rack(r, 1400, 0.14f), 1, 0.1f); }),
        Effect("gun_switch", -14, [](Random& r) { return Handle(r, 0.3f, 1000, 0.5f); }),
        Effect("sights_up", -18, [](Random& r) { return Handle(r, 0.18f, 1900, 0.35f); }),
        Effect("sights_down", -20, [](Random& r) { return Handle(r, 0.22f, 1200, 0.2f); }),
        Effect(
            "shell_brass", -20, [](Random& r) { return Bounces(r, Metal, 4300, 0.035f); }, 3),
        Effect(
            "shell_shotgun", -20, [](Random& r) { return Bounces(r, Wood, 950, 0.012f); }, 2),
        Effect("grenade_throw", -11,
               [](Random& r) { return Metal(r, 2700, 0.06f).Add(Whoosh(r, 350, 1300, 0.35f), 0.8f, 0.1f); }),
        Effect(
            "grenade_bounce", -11, [](Random& r) { return Metal(r, 620, 0.025f).Add(Thump(190, 100, 0.02f), 0.7f); },
            2),
    };
    // Each recipe keeps a reference to its gun and uses it after this function has returned. That
    // holds because kGuns lives as long as the program; a local table would not do.
    for (const Gun& gun : kGuns)
        recipes.push_back(Effect(
            std::string("shot_") + gun.Name, gun.PeakDecibels, [&gun](Random& r) { return Shot(r, gun); }, 3));
    return recipes;
}

} // namespace redoubt::synth
