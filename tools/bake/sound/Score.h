#pragma once

#include "bake/sound/Instruments.h"

#include <string_view>

namespace redoubt::synth {

/// The pitch of a note written like "A4", "F#3" or "Bb2". Throws on anything else.
float NoteHertz(std::string_view note);

/// A piece of music in four-four time, written on a grid of sixteenths. Bars count from 0.
class Score {
public:
    /// Where a part sits in the mix.
    struct Seat {
        float Gain;
        float Pan = 0;
    };

    Score(Random& random, float beatsPerMinute) : random_(random), step_(15 / beatsPerMinute) {}

    /// "D4:4 F4:2 -:10 | ...": notes or rests with their lengths. Throws on a bar that does not hold sixteen steps.
    void Melody(Instrument instrument, Seat seat, int bar, std::string_view notes);
    /// "D3 F3 A3 | ...": one chord per bar, held, its notes spread from left to right.
    void Chords(Instrument instrument, float gain, int bar, std::string_view chords);
    /// Plays `figure` over each bar's chord, an octave lower per `octavesDown`. One character per step: a digit picks
    /// that note of the chord (counting on into the octaves above), '-' holds it and '.' rests.
    void Figure(Instrument instrument, Seat seat, int bar, std::string_view chords, std::string_view figure,
                int octavesDown = 0);
    /// Repeats `pattern` for `bars` bars. One character per step: 'X' is hard, 'x' medium, 'o' soft and '.' rests.
    void Beat(Drum drum, Seat seat, int bar, int bars, std::string_view pattern);

    /// The mix with its hall, left to ring out.
    Stereo Ending() const;
    /// The mix with everything that rings past `bars` carried round to the start.
    Stereo Loop(int bars) const;

private:
    float Time(int bar, size_t step) const;
    void Play(const Wave& wave, Seat seat, float at);

    Random& random_;
    float step_;
    Stereo mix_;
};

} // namespace redoubt::synth
