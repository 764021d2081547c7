/*
 * Composes the music as text and plays it through Score. Each piece creates a Score with the
 * shared Random and a tempo, lays parts on it by starting bar, and ends with Loop for background
 * music or Ending for a sting. Chords and figures read one chord per bar, melodies give note
 * lengths in sixteenths that add up to 16 a bar, and beats have one character per sixteenth. Parts
 * that belong together must therefore agree on their bars, since nothing but the numbers ties them
 * to each other.
 */
#include "bake/sound/Recipes.h"
#include "bake/sound/Score.h"

namespace redoubt::synth {
namespace {

/// A slow march in D minor: the lute alone, the horn's theme, then a brighter answer that leads back.
Stereo MenuMusic(Random& random) {
    // Eight bars, used at bars 0 and 8. Both this and the answer end on A major, the dominant of D
    // minor, so each section, and the loop itself, is pulled back to the opening chord.
    constexpr auto kVerse = "D3 F3 A3 | Bb2 F3 D4 | F3 A3 C4 | C3 G3 E4 | D3 F3 A3 | Bb2 F3 D4 | G2 G3 Bb3 | A2 E3 C#4";
    constexpr auto kAnswer =
        "Bb2 F3 D4 | C3 G3 E4 | F3 A3 C4 | D3 F3 A3 | G2 G3 Bb3 | Bb2 F3 D4 | A2 E3 D4 | A2 E3 C#4";
    Score score(random, 92);
    // Three sections of eight bars fill the 24 of the loop. The first pass has softer strings and
    // one held bass note a bar, which leaves the lute in front.
    for (const auto& [bar, chords] : {std::pair{0, kVerse}, {8, kVerse}, {16, kAnswer}}) {
        score.Chords(Strings, bar == 0 ? 0.13f : 0.17f, bar, chords);
        score.Figure(Lute, {0.24f, -0.35f}, bar, chords, "0.1.2.3.4.3.2.1.");
        score.Figure(Bass, {0.17f}, bar, chords, bar == 0 ? "0-----------...." : "0-----0-0-----0-", 1);
    }
    score.Melody(Chime, {0.15f, 0.4f}, 0,
                 "-:8 A5:4 D5:4 | F5:16 | -:8 C6:4 A5:4 | G5:16 | -:8 A5:4 D5:4 | F5:12 D5:4 | Bb5:8 G5:8 | E5:16");
    score.Melody(Horn, {0.36f, 0.1f}, 8,
                 "D4:6 A3:2 D4:4 E4:4 | F4:10 E4:2 D4:4 | C4:4 F4:4 A4:6 G4:2 | G4:12 -:2 E4:2 | "
                 "F4:6 E4:2 D4:4 A4:4 | Bb4:10 A4:2 F4:4 | G4:6 A4:2 Bb4:4 G4:4 | A4:14 -:2");
    constexpr auto kAnswerTune =
        "D5:8 C5:4 Bb4:4 | C5:6 G4:2 G4:4 Bb4:4 | A4:6 G4:2 F4:4 C5:4 | A4:12 F4:2 A4:2 | "
        "Bb4:8 A4:4 G4:4 | F4:6 G4:2 F4:4 D4:4 | E4:8 D4:4 E4:4 | C#4:6 E4:2 A3:6 -:2";
    score.Melody(Horn, {0.36f, 0.1f}, 16, kAnswerTune);
    // The lute doubles the horn's tune, more quietly and further to the side, so both have to read
    // the same text.
    score.Melody(Lute, {0.16f, 0.5f}, 16, kAnswerTune);
    score.Figure(ShortStrings, {0.17f, 0.45f}, 16, kAnswer, "3.333.3.4.444.3.");
    // This pattern is 32 steps long, so it takes two bars and goes four times into the eight it
    // covers. The hat's four steps last a single beat.
    score.Beat(WarDrum, {0.4f}, 0, 8, "X.............o.x...............");
    score.Beat(WarDrum, {0.45f}, 8, 16, "X.....o.x.....o.");
    score.Beat(Hat, {0.1f, 0.3f}, 4, 20, "x.o.");
    score.Beat(Snare, {0.2f, -0.15f}, 8, 16, "....x..o....x.oo....x..o..o.xoxx");
    for (int bar : {8, 16}) score.Beat(Cymbal, {0.13f, -0.4f}, bar, 1, "X...............");
    return score.Loop(24);
}

/// Watching the enemy's base: a clock and a pulse in E Phrygian that never resolve.
Stereo PreviewMusic(Random& random) {
    constexpr auto kChords = "E3 G3 B3 | E3 G3 B3 | F3 A3 C4 | E3 G3 B3 | C3 G3 E4 | A2 A3 C4 | F3 A3 C4 | B2 F#3 D#4";
    Score score(random, 104);
    // Both halves use the same chords and bass. The second grows by what is added from bar 8:
    // short strings, horn, chimes and toms, while the lute's tune stops after the first.
    for (int bar : {0, 8}) {
        score.Chords(Strings, 0.15f, bar, kChords);
        score.Figure(Bass, {0.2f}, bar, kChords, "0-.0-.0-0-.0-.0.", 1);
    }
    score.Melody(Lute, {0.34f, -0.3f}, 0,
                 "E4:3 G4:3 B4:10 | -:8 C5:2 B4:2 G4:4 | A4:3 F4:3 E4:10 | -:8 F4:2 E4:2 B3:4 | "
                 "E4:3 G4:3 C5:10 | -:8 B4:2 A4:2 E4:4 | F4:3 A4:3 C5:6 A4:4 | B4:8 F#4:4 D#4:4");
    score.Figure(ShortStrings, {0.2f, 0.4f}, 8, kChords, "3.23.23.3.23.242");
    score.Melody(
        Horn, {0.27f, -0.1f}, 8,
        "B3:12 E4:4 | G4:12 -:4 | F4:8 A4:8 | G4:4 F4:4 E4:8 | G4:12 E4:4 | A4:12 -:4 | C5:8 A4:8 | B4:14 -:2");
    score.Melody(Chime, {0.1f, 0.5f}, 8, "E6:16 | -:16 | F6:16 | -:16 | E6:16 | -:16 | C6:16 | B5:16");
    score.Beat(Kick, {0.4f}, 0, 16, "X..x............");
    score.Beat(Rim, {0.13f, 0.5f}, 0, 16, "....x.......X..o");
    score.Beat(Hat, {0.1f, -0.4f}, 0, 16, "xoo.xo.o");
    score.Beat(Tom, {0.28f, -0.2f}, 8, 8, "........x.....o.........x..o.xox");
    return score.Loop(16);
}

/// The fight, in C minor: riff, theme, a half-time breath, and the theme again at full height.
Stereo StrikeMusic(Random& random) {
    constexpr auto kRiff =
        "C3 Eb3 G3 | C3 Eb3 G3 | Ab2 Eb3 C4 | Bb2 F3 D4 | C3 Eb3 G3 | C3 Eb3 G3 | Db3 F3 Ab3 | G2 D3 B3";
    constexpr auto kTheme =
        "C3 Eb3 G3 | Ab2 Eb3 C4 | Eb3 G3 Bb3 | Bb2 F3 D4 | C3 Eb3 G3 | Ab2 Eb3 C4 | F3 Ab3 C4 | G2 D3 B3";
    // The last two bars hold C over G and then let it fall to B, which builds the pull back into C
    // minor at bar 24.
    constexpr auto kBreath =
        "F3 Ab3 C4 | F3 Ab3 C4 | C3 Eb3 G3 | C3 Eb3 G3 | Ab2 Eb3 C4 | Bb2 F3 D4 | G2 D3 C4 | G2 D3 B3";
    Score score(random, 138);
    // Bars 16 to 23 are missing here on purpose: the breath has its own, sparser parts below.
    for (const auto& [bar, chords] : {std::pair{0, kRiff}, {8, kTheme}, {24, kTheme}}) {
        score.Figure(Bass, {0.24f}, bar, chords, "0-00-00-0-003-0-", 1);
        score.Figure(ShortStrings, {0.27f, -0.4f}, bar, chords, "3232423232324543");
        score.Beat(Kick, {0.5f}, bar, 8, "X..x..X.X..x....");
        // The steady snare stops after seven bars so that the fill on the next line has the eighth
        // to itself, at bars 7, 15 and 31.
        score.Beat(Snare, {0.36f, 0.1f}, bar, 7, "....X.......X..o");
        score.Beat(Snare, {0.36f, 0.1f}, bar + 7, 1, "....X...x.xoxxXX");
        score.Beat(Hat, {0.13f, 0.4f}, bar, 8, "xoXo");
        score.Beat(Cymbal, {0.2f, -0.3f}, bar, 1, "X...............");
    }
    // A figure names one chord note per step, so three of them on the same steps, 0 and 6, make a
    // full horn chord.
    for (std::string_view stab : {"0-....0-........", "1-....1-........", "2-....2-........"})
        score.Figure(Horn, {0.2f, 0.25f}, 0, kRiff, stab);
    score.Chords(Strings, 0.14f, 8, kTheme);
    score.Melody(Horn, {0.42f, 0.1f}, 8,
                 "C4:6 G4:6 F4:2 G4:2 | Ab4:6 G4:6 Eb4:4 | G4:6 Bb4:6 G4:4 | F4:12 D4:4 | "
                 "C4:6 G4:6 F4:2 G4:2 | Ab4:6 C5:6 Bb4:2 Ab4:2 | F4:6 Ab4:6 C5:4 | B4:8 G4:6 -:2");

    score.Chords(Strings, 0.22f, 16, kBreath);
    score.Figure(Bass, {0.22f}, 16, kBreath, "0-----0-----0-0-", 1);
    score.Figure(Lute, {0.3f, 0.35f}, 16, kBreath, "3.45.43.3.45.654");
    score.Beat(WarDrum, {0.55f}, 16, 8, "X.....x.....x.o.");
    score.Beat(Tom, {0.3f, -0.35f}, 16, 8, "..o.....X..o...x");
    // A two-bar roll that thickens from every other step to every step and ends in four accents,
    // right before the cymbal at bar 24.
    score.Beat(Snare, {0.32f, 0.1f}, 22, 2, "o.o.o.o.o.oox.xoxoxoxxxxxxxxXXXX");

    score.Chords(Strings, 0.17f, 24, kTheme);
    // The theme returns higher: it climbs to G5, where the first statement peaked at C5. The
    // second horn below answers from the other side in longer, lower notes.
    score.Melody(Horn, {0.36f, 0.2f}, 24,
                 "C5:6 G4:6 C5:2 D5:2 | Eb5:6 C5:6 Ab4:4 | Bb4:6 Eb5:6 G5:4 | F5:12 D5:4 | "
                 "Eb5:6 D5:6 C5:4 | C5:6 Eb5:6 C5:4 | Ab4:6 C5:6 F5:4 | D5:8 B4:6 -:2");
    score.Melody(Horn, {0.26f, -0.25f}, 24,
                 "Eb4:16 | C4:8 Eb4:8 | G4:16 | Bb4:8 F4:8 | G4:16 | Ab4:16 | F4:8 Ab4:8 | G4:14 -:2");
    score.Beat(WarDrum, {0.3f}, 24, 8, "X.......x.......");
    return score.Loop(32);
}

Stereo Victory(Random& random) {
    Score score(random, 132);
    // The first two sixteenths are a pickup for this horn alone. The other horns and the bass rest
    // for two steps, and the war drum leaves them blank too, so everyone enters together on the
    // D5.
    score.Melody(Horn, {0.45f}, 0, "A4:1 A4:1 D5:4 A4:2 Bb4:2 D5:2 C5:2 E5:2 | F#5:14 -:2");
    score.Melody(Horn, {0.3f, -0.4f}, 0, "-:2 F#4:6 F4:4 G4:4 | A4:14 -:2");
    score.Melody(Horn, {0.3f, 0.4f}, 0, "-:2 D4:6 D4:4 E4:4 | D5:14 -:2");
    score.Melody(Bass, {0.25f}, 0, "-:2 D2:6 Bb1:4 C2:4 | D2:14 -:2");
    score.Chords(Strings, 0.2f, 1, "D3 A3 D4 F#4");
    score.Figure(Chime, {0.16f, 0.3f}, 1, "D5 F#5 A5", "0123456---");
    score.Beat(Snare, {0.3f}, 0, 1, "xxX...oox.oxxxXX");
    // The strokes at steps 2, 8, 12 and 16 are those where the bass changes note, so the two must
    // be edited together.
    score.Beat(WarDrum, {0.55f}, 0, 2, "..X.....x...x...X...............");
    score.Beat(Cymbal, {0.25f}, 1, 1, "X...............");
    return score.Ending();
}

Stereo Defeat(Random& random) {
    Score score(random, 104);
    score.Melody(Horn, {0.42f}, 0, "A4:4 G4:2 F4:2 Eb4:4 C#4:4 | D4:10 -:6");
    // Written as two melodies, not as chords, because the harmony changes inside the bar: D minor,
    // E flat, then A leading home to D minor.
    score.Melody(Strings, {0.3f, -0.4f}, 0, "F3:8 G3:8 | F3:10 -:6");
    score.Melody(Strings, {0.3f, 0.4f}, 0, "D4:8 Bb3:4 A3:4 | A3:10 -:6");
    score.Melody(Bass, {0.22f}, 0, "D2:8 Eb2:4 A1:4 | D2:8 -:8");
    score.Melody(Chime, {0.2f}, 1, "D3:16");
    score.Beat(WarDrum, {0.55f}, 0, 2, "X.......x.....o.X...............");
    return score.Ending();
}

/// The opening of the menu theme, as the game's signature.
Stereo Loading(Random& random) {
    Score score(random, 120);
    // The menu horn's first three notes at half their length, 3, 1 and 2 steps for 6, 2 and 4,
    // then a leap to A4. It lands on step 6, where the chime enters and the drum has its accent.
    score.Melody(Horn, {0.4f}, 0, "D4:3 A3:1 D4:2 A4:8 -:2");
    score.Melody(Chime, {0.15f, 0.3f}, 0, "-:6 D6:10");
    score.Chords(Strings, 0.2f, 0, "D3 A3 F4");
    score.Beat(WarDrum, {0.6f}, 0, 1, "x.....X.........");
    return score.Ending();
}

} // namespace

std::vector<Recipe> MusicRecipes() {
    // These go into Recipe directly, since Effect would reduce them to mono and filter out their
    // lowest frequencies. The three loops skip trimming and fading in Finish; the stings get both.
    return {
        {.Name = "music_menu", .PeakDecibels = -5, .Make = MenuMusic, .Loops = true},
        {.Name = "music_preview", .PeakDecibels = -6, .Make = PreviewMusic, .Loops = true},
        {.Name = "music_strike", .PeakDecibels = -7, .Make = StrikeMusic, .Loops = true},
        {"sting_victory", -6, Victory},
        {"sting_defeat", -7, Defeat},
        {"loading", -8, Loading},
    };
}

} // namespace redoubt::synth
