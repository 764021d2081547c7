/*
 * Builds the sounds of menus, building, rewards and pickups. Most mix a physical part, such as a
 * click, coins or a drum, with a short tune from Run, which strikes named notes on bells; Fanfare
 * and StrikeStart bring in the band's horns and drums. InterfaceRecipes ties names and peak levels
 * to these builders, and Finish sets the final level, so the gains here matter just in relation to
 * each other within one sound.
 */
#include "bake/sound/Recipes.h"
#include "bake/sound/Score.h"

namespace redoubt::synth {
namespace {

/// A run of bells, `gap` seconds apart.
Wave Run(std::initializer_list<const char*> notes, float gap, float decay) {
    // Bells overlap when `decay` outlasts `gap`. The room is applied once to the finished run, so
    // the notes share one tail.
    Wave run;
    float at = 0;
    for (const char* note : notes) {
        run.Add(Bell(NoteHertz(note), decay), 1, at);
        at += gap;
    }
    return run.Scaled().WithRoom(0.7f, 0.22f);
}

Wave Coins(Random& random, int count, float seconds) {
    Wave coins;
    for (int coin = 0; coin < count; ++coin) {
        // Coins stray up to 0.35 of a slot but can't swap places: coin 1 comes at 1.35 at the
        // latest, coin 2 at 1.65 at the earliest. The first stays at zero, because straying early
        // would put it before the start. With 5 coins in 0.2 s a slot is 0.04 s, so coin 3 lands
        // between 0.106 and 0.134 s.
        const float slot = static_cast<float>(coin) + (coin == 0 ? 0 : random.Range(-0.35f, 0.35f));
        const float gain = random.Range(0.5f, 1.0f);
        coins.Add(Metal(random, random.Range(2600.0f, 4200.0f), 0.05f), gain,
                  seconds * slot / static_cast<float>(count));
    }
    return coins.Scaled();
}

/// Short, because the counter starts it again as soon as it has ended.
Wave CoinTick(Random& random) {
    return Metal(random, random.Range(3000.0f, 3500.0f), 0.016f).Add(Bell(NoteHertz("D7"), 0.016f), 0.6f);
}

Wave Click(Random& random, float hertz) {
    // The body drops an octave, and its pitch follows the click: 1300 Hz gets a thump from about
    // 433 to 217 Hz.
    return Wood(random, hertz, 0.011f).Add(Thump(hertz / 3, hertz / 6, 0.014f), 0.6f);
}

Wave Refusal(Random& random) {
    Wave out;
    // Two low notes, the second a fourth below the first, so the answer falls and reads as a no.
    // The click under each is tuned to three times its pitch.
    for (const auto& [at, hertz] : {std::pair{0.0f, 196.0f}, {0.12f, 147.0f}})
        out.Add(Bass(random, hertz, 0.11f), 1, at).Add(Click(random, hertz * 3), 0.4f, at);
    return out.WithRoom(0.3f, 0.1f);
}

/// Something heavy set down.
Wave Place(Random& random) {
    Wave place = Thump(150, 65, 0.045f);
    place.Add(Wood(random, 260, 0.035f), 0.8f);
    return place.Add(Crackle(random, 2000, 0.16f, 14), 0.25f).WithRoom(0.3f, 0.12f);
}

Wave Upgrade(Random& random) {
    Wave out;
    // Four ratchet clicks, rising with their delay from 1500 to 1950 Hz in steps of 150. The ring
    // and the bells then start together at 0.24 s.
    for (float at : {0.0f, 0.05f, 0.1f, 0.15f}) out.Add(Metal(random, 1500 + 3000 * at, 0.01f), 0.5f, at);
    out.Add(Metal(random, 880, 0.08f), 0.7f, 0.24f);
    return out.Add(Run({"D5", "A5", "D6"}, 0.07f, 0.16f), 0.8f, 0.24f);
}

Wave Star(Random& random) {
    Wave star = Thump(220, 80, 0.045f).Scaled(0.7f);
    star.Add(Crackle(random, 7000, 0.4f, 20), 0.15f);
    // At 25 ms apart the three bells blur into one sparkling chord rather than a tune.
    return star.Add(Run({"A5", "E6", "A6"}, 0.025f, 0.2f));
}

/// Brass rising to a held chord under a shower of bells.
Wave Fanfare(Random& random, std::initializer_list<const char*> notes, float held) {
    constexpr float kGap = 0.1f;
    // The chord enters one gap after the last rising note: four notes start at 0, 0.1, 0.2 and 0.3
    // s, and the chord, drum and cymbal at 0.4 s. More notes push it back by themselves.
    const float chordAt = kGap * static_cast<float>(notes.size());
    Wave out;
    float at = 0;
    for (const char* note : notes) {
        out.Add(Horn(random, NoteHertz(note), kGap), 0.6f, at);
        out.Add(Horn(random, NoteHertz(note), held), 0.35f, chordAt);
        // Two octaves above the horns, and spread at 0.7 of their spacing, so four bells fall at
        // 0, 0.07, 0.14 and 0.21 s into the chord.
        out.Add(Bell(NoteHertz(note) * 4, 0.25f), 0.2f, chordAt + at * 0.7f);
        at += kGap;
    }
    out.Add(WarDrum(random), 0.5f, chordAt);
    return out.Add(Cymbal(random), 0.15f, chordAt).WithRoom(1.3f, 0.3f);
}

Wave StrikeStart(Random& random) {
    Wave out = Whoosh(random, 200, 2500, 0.4f).Scaled(0.4f);
    // The drum and horns hit at 0.3 s, while the 0.4 s whoosh is still sounding, so the sweep runs
    // into them without a pause. The horns play C and G without a third, neither major nor minor.
    out.Add(WarDrum(random), 1, 0.3f);
    for (const char* note : {"C3", "G3", "C4"}) out.Add(Horn(random, NoteHertz(note), 0.6f), 0.4f, 0.3f);
    return out.WithRoom(1.4f, 0.3f);
}

// The shared frame of the pickups: a faint whoosh, the `material` that tells what was picked up,
// and a run of notes 40 ms behind it. The caller makes `material` before this body runs, so its
// random draws come before those of the whoosh.
Wave Pickup(Random& random, const Wave& material, std::initializer_list<const char*> notes) {
    return Whoosh(random, 700, 4000, 0.25f)
        .Scaled(0.25f)
        .Add(material, 0.7f)
        .Add(Run(notes, 0.06f, 0.12f), 0.8f, 0.04f);
}

} // namespace

std::vector<Recipe> InterfaceRecipes() {
    return {
        Effect("ui_click", -12, [](Random& r) { return Click(r, 1300); }),
        Effect("ui_select", -11,
               [](Random& r) {
                   return Click(r, 900).Add(Run({"A5", "D6"}, 0.045f, 0.05f), 0.6f);
               }),
        Effect("ui_popup", -17, [](Random& r) { return Whoosh(r, 400, 2200, 0.18f).Add(Click(r, 700), 0.4f, 0.12f); }),
        Effect("ui_notice", -14,
               [](Random&) {
                   return Run({"F5", "C6"}, 0.09f, 0.12f);
               }),
        Effect("ui_error", -14, Refusal),
        Effect("tower_select", -11,
               [](Random& r) {
                   // This thump glides upwards, from 140 to 330 Hz, so it lifts where the one in
                   // Place drops.
                   return Metal(r, 800, 0.02f).Add(Thump(140, 330, 0.035f), 0.7f).Add(Click(r, 1500), 0.6f, 0.06f);
               }),
        Effect("tower_place", -8, Place),
        Effect("upgrade", -8, Upgrade),
        Effect("purchase", -8,
               [](Random& r) {
                   return Click(r, 600).Add(Coins(r, 5, 0.2f), 0.6f).Add(Run({"A6", "D7"}, 0.07f, 0.14f), 0.8f, 0.08f);
               }),
        Effect(
            "coins", -10, [](Random& r) { return Coins(r, 9, 0.42f).WithRoom(0.4f, 0.15f); }, 2),
        Effect("coin_tick", -17, CoinTick, 3),
        Effect("star", -7, Star),
        Effect("bonus", -9,
               [](Random& r) {
                   return Pickup(r, Tom(r), {"G5", "C6", "G6"});
               }),
        Effect("pickup_gold", -8,
               [](Random& r) {
                   return Pickup(r, Coins(r, 6, 0.3f), {"G5", "C6", "Eb6", "G6"});
               }),
        Effect("pickup_health", -8,
               [](Random& r) {
                   return Pickup(r, Thump(260, 620, 0.07f), {"Eb5", "G5", "Bb5"});
               }),
        Effect("pickup_ammo", -8,
               [](Random& r) {
                   return Pickup(r, Crackle(r, 1800, 0.2f, 12), {"G4", "C5"});
               }),
        Effect("pickup_armor", -8,
               [](Random& r) {
                   return Pickup(r, Metal(r, 390, 0.12f), {"C5", "G5", "C6"});
               }),
        Effect(
            "wheel_tick", -13, [](Random& r) { return Wood(r, 1500, 0.006f).Add(Wood(r, 520, 0.007f), 0.7f); }, 2),
        Effect("reward", -7,
               [](Random& r) {
                   // Six notes 0.06 s apart start within the first 0.3 s; the coins enter at 0.2
                   // s, under the last of them.
                   return Run({"D5", "F#5", "A5", "D6", "F#6", "A6"}, 0.06f, 0.2f).Add(Coins(r, 10, 0.6f), 0.35f, 0.2f);
               }),
        Effect("level_up", -5,
               [](Random& r) {
                   // A D major chord, so four rising notes and then 0.9 s held from 0.4 s on.
                   return Fanfare(r, {"D4", "F#4", "A4", "D5"}, 0.9f);
               }),
        Effect("result_finish", -9,
               [](Random& r) {
                   return WarDrum(r).Add(Run({"D5", "A5"}, 0.05f, 0.2f), 0.7f);
               }),
        Effect("team_move", -13,
               [](Random& r) {
                   return Burst(r, 1900, 0.035f, 2).Drive(3).Add(Run({"C6", "G6"}, 0.07f, 0.03f), 0.9f, 0.08f);
               }),
        Effect("strike_start", -5, StrikeStart),
    };
}

} // namespace redoubt::synth
