/*
 * Turns text notation into a stereo piece. Melody, Chords, Figure and Beat read their strings,
 * convert bars and steps to seconds with Time, and hand each finished sound to Play, which adds it
 * to the shared mix_. They also share random_, so the order of the calls changes the result.
 * Ending and Loop work on filtered copies and hold only the parts played before them.
 */
#include "bake/sound/Score.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace redoubt::synth {
namespace {

constexpr size_t kStepsPerBar = 16;

/// The words of each bar.
std::vector<std::vector<std::string>> Bars(std::string_view text) {
    // Starting with one bar makes text without a "|" a single bar. A "|" at the very end opens an
    // empty bar, which Melody rejects.
    std::vector<std::vector<std::string>> bars(1);
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;)
        if (word == "|")
            bars.emplace_back();
        else
            bars.back().push_back(word);
    return bars;
}

/// Rounds off the drums' peaks, so that the whole can be louder.
Stereo Mastered(const Stereo& mix) {
    constexpr float kDrive = 1.4f;
    const float gain = kDrive / std::max(mix.Left.Peak(), mix.Right.Peak());
    return {mix.Left.Drive(mix.Left.Peak() * gain), mix.Right.Drive(mix.Right.Peak() * gain)};
}

} // namespace

float NoteHertz(std::string_view note) {
    // The position in this string is the number of semitones above C, with spaces for the black
    // keys: E is 4, F is 5 and A is 9.
    const size_t letter = note.size() < 2 ? std::string_view::npos : std::string_view("C D EF G A B").find(note[0]);
    if (letter == std::string_view::npos || note.back() < '0' || note.back() > '9')
        throw std::invalid_argument("not a note: " + std::string(note));
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    // "Bb2" gives 11 - 1 - 9 + 12 * -2 = -23 semitones from A4, or about 116.5 Hz.
    const int aboveA4 = static_cast<int>(letter) + accidental - 9 + 12 * (note.back() - '4');
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

float Score::Time(int bar, size_t step) const {
    // Serves for lengths as well as positions, by counting from bar 0. At 120 beats per minute a
    // step is 0.125 s, so bar 1, step 4 is 20 steps, or 2.5 s.
    return step_ * static_cast<float>(static_cast<size_t>(bar) * kStepsPerBar + step);
}

void Score::Play(const Wave& wave, Seat seat, float at) {
    mix_.Add(wave, seat.Gain * random_.Range(0.88f, 1.0f), at, seat.Pan);
}

void Score::Melody(Instrument instrument, Seat seat, int bar, std::string_view notes) {
    for (const auto& words : Bars(notes)) {
        size_t step = 0;
        for (const std::string& word : words) {
            const size_t colon = word.find(':');
            const size_t length = std::stoul(word.substr(colon + 1));
            if (word[0] != '-')
                Play(instrument(random_, NoteHertz(word.substr(0, colon)), Time(0, length)), seat, Time(bar, step));
            // Rests advance the step too, so they count towards the sixteen.
            step += length;
        }
        if (step != kStepsPerBar)
            throw std::invalid_argument("bar " + std::to_string(bar) + " is not full in: " + std::string(notes));
        ++bar;
    }
}

void Score::Chords(Instrument instrument, float gain, int bar, std::string_view chords) {
    for (const auto& chord : Bars(chords)) {
        float pan = -0.6f;
        for (const std::string& note : chord) {
            Play(instrument(random_, NoteHertz(note), Time(1, 0)), {gain, pan}, Time(bar, 0));
            // Three notes land at -0.6, 0 and 0.6.
            pan += 1.2f / static_cast<float>(chord.size() - 1);
        }
        ++bar;
    }
}

void Score::Figure(Instrument instrument, Seat seat, int bar, std::string_view chords, std::string_view figure,
                   int octavesDown) {
    for (const auto& chord : Bars(chords)) {
        for (size_t step = 0; step < figure.size(); ++step) {
            if (figure[step] == '-' || figure[step] == '.') continue;
            const auto pick = static_cast<size_t>(figure[step] - '0');
            // Digits past the chord's last note wrap into higher octaves: with three notes, a 4 is
            // the second note, one octave up.
            const int octave = static_cast<int>(pick / chord.size()) - octavesDown;
            const float hertz = std::ldexp(NoteHertz(chord[pick % chord.size()]), octave);
            // A note lasts until the next character that is not '-', or the figure's end: "0--."
            // holds for three steps. It can't be held into the next bar.
            const size_t end = std::min(figure.find_first_not_of('-', step + 1), figure.size());
            const float accent = step % 4 == 0 ? 1 : 0.8f;
            Play(instrument(random_, hertz, Time(0, end - step)), {seat.Gain * accent, seat.Pan}, Time(bar, step));
        }
        ++bar;
    }
}

void Score::Beat(Drum drum, Seat seat, int bar, int bars, std::string_view pattern) {
    // Steps run on across bars, so a pattern of 8 characters plays twice in a bar and one of 32
    // spans two. The pattern must not be empty.
    for (size_t step = 0; step < static_cast<size_t>(bars) * kStepsPerBar; ++step)
        if (const char hit = pattern[step % pattern.size()]; hit != '.') {
            const float force = hit == 'X' ? 1 : hit == 'x' ? 0.6f : 0.3f;
            Play(drum(random_), {seat.Gain * force, seat.Pan}, Time(bar, step));
        }
}

Stereo Score::Ending() const {
    Stereo mix{mix_.Left.High(kLowestHeard), mix_.Right.High(kLowestHeard)};
    mix.AddHall(2.2f, 0.3f);
    return Mastered(mix);
}

Stereo Score::Loop(int bars) const {
    Stereo mix{mix_.Left.High(kLowestHeard), mix_.Right.High(kLowestHeard)};
    mix.AddHall(2, 0.26f);
    // The hall comes before the wrap so that its tail is folded over the start as well. Mastering
    // comes last because folding can raise the peaks.
    return Mastered(mix.Wrapped(Time(bars, 0)));
}

} // namespace redoubt::synth
