/*
 * Plays a written score of sixteen bars and closes it into a loop. A bar names a chord, a lead
 * instrument and a melody; Play layers the melody over the chord's picking, bass and held notes
 * and adds a shaker. Music places the bars end to end, letting their notes ring into the next one.
 */
#include "Music.h"

#include <iterator>

#include "Instruments.h"

namespace tandix::synth {
namespace {

// At 90 beats a minute a bar lasts 2.67 seconds and the whole score 42.67.
constexpr double BeatSeconds = 60.0 / 90;
constexpr double EighthSeconds = BeatSeconds / 2;
constexpr double BarSeconds = BeatSeconds * 4;
constexpr double Level = -25;  // decibels

struct Chord {
    const char* held;
    const char* bass;  // in eighths, as is the picking
    const char* picking;
};

constexpr Chord C = {"G3 C4 E4", "C3 - - G2 C3", "- G3 E4 G3 - C4 E4 C4"};
constexpr Chord Dm = {"A3 D4 F4", "D3 - - A2 D3", "- A3 F4 A3 - C4 F4 C4"};
constexpr Chord Em = {"G3 B3 E4", "E2 - - B2 E3", "- G3 E4 G3 - B3 D4 B3"};
constexpr Chord F = {"A3 C4 F4", "F2 - - C3 F2", "- A3 F4 A3 - C4 F4 C4"};
constexpr Chord G = {"G3 B3 D4", "G2 - - D3 G2", "- G3 D4 G3 - B3 D4 B3"};
constexpr Chord Am = {"A3 C4 E4", "A2 - - E3 A2", "- A3 E4 A3 - C4 E4 C4"};

struct Bar {
    Chord chord;
    Instrument lead;
    const char* melody;  // in eighths
};

constexpr Bar Score[] = {
    // The marimba states the tune,
    {C, Marimba, "E5 - G5 E5 - D5 C5 -"},
    {Am, Marimba, "E5 - - C5 A4 - - -"},
    {F, Marimba, "A4 - C5 F5 - E5 C5 -"},
    {G, Marimba, "D5 - - - - - G4 D5"},
    {C, Marimba, "E5 - G5 E5 - D5 C5 -"},
    {Am, Marimba, "A5 - - G5 E5 - - -"},
    {G, Marimba, "D5 - E5 D5 - B4 G4 -"},
    {C, Marimba, "C5 - - - - - - -"},
    // and the bells answer it, ending on the dominant to lead back round.
    {F, Bell, "A5 - - - G5 - F5 -"},
    {G, Bell, "G5 - - D5 - - - -"},
    {Em, Bell, "G5 - - - E5 - D5 -"},
    {Am, Bell, "E5 - - C5 - - - -"},
    {Dm, Bell, "F5 - - - E5 - D5 -"},
    {Am, Bell, "E5 - - A5 - - - -"},
    {F, Bell, "A5 - G5 - F5 - C5 -"},
    {G, Bell, "D5 - - - - - - -"},
};

Track Play(const Bar& bar) {
    Track track;
    track.Add(0, Phrase(bar.lead, bar.melody, EighthSeconds, 1.5), 0.75);
    track.Add(0, Phrase(Pluck, bar.chord.picking, EighthSeconds, 0.8), 0.3);
    track.Add(0, Phrase(Bass, bar.chord.bass, EighthSeconds, 1.1), 0.5);
    // The step of 0 makes this a chord. It outlasts the bar by 15%, or 0.4 seconds, so that it
    // overlaps the next one as it fades.
    track.Add(0, Phrase(Pad, bar.chord.held, 0, BarSeconds * 1.15), 0.07);
    for (int beat = 0; beat < 4; ++beat) {
        // The shaker falls between the beats, and adding the beat to the pitch gives each stroke
        // different noise.
        track.Add(beat * BeatSeconds + EighthSeconds, Burst(5200 + beat, 4600, 0.09), 0.03);  // a shaker
    }
    return track;
}

}  // namespace

Track Music() {
    Track music;
    for (size_t i = 0; i < std::size(Score); ++i) music.Add(double(i) * BarSeconds, Play(Score[i]));
    // Reverb comes before Loop, so that the last bar's echo, about two seconds past the end with
    // its ringing notes, is folded over the first bar.
    return music.Reverb(0.55, 1.6).Loop(std::size(Score) * BarSeconds).Normalise(Level);
}

}  // namespace tandix::synth
