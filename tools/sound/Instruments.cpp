/*
 * Synthesises single notes, glides and noises as tracks, and strings notes into phrases. The
 * struck and plucked voices are sums of decaying sine waves made by Struck, while Swish and Burst
 * run seeded noise through a moving filter. Horn, Pad, Blip and Warble compute their own
 * waveforms. All of them go through Track::Sampled, which calls the wave function once per sample
 * in order; the noise and the glides depend on this, as they carry state from sample to sample.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>
#include <sstream>
#include <string>

namespace tandix::synth {
namespace {

constexpr double Pi = std::numbers::pi;
// That is 9261 Hz, below the 11025 Hz that this sample rate can represent at most.
constexpr double HighestPartial = SampleRate * 0.42;  // anything above would alias or hiss

struct Partial {
    double ratio;  // to the note's pitch
    double gain;
    double damping = 1;  // how many times faster than the note it dies
};

double Sine(double cycles) {
    return std::sin(2 * Pi * cycles);
}

// Envelopes, over a progress of 0 to 1.
double Decay(double progress) {
    // At the end of the note exp(-5.5) leaves 0.4% of the start, little enough for the closing
    // fade to hide.
    return std::exp(-5.5 * progress);
}

double Swell(double progress) {
    return std::pow(std::sin(Pi * progress), 2);
}

// Moves by equal musical intervals rather than equal steps in hertz: halfway from 300 to 1200 is
// 600. Both ends must be above zero.
double Glide(double fromHertz, double toHertz, double progress) {
    return fromHertz * std::pow(toHertz / fromHertz, progress);
}

Track Struck(double hertz, double seconds, std::initializer_list<Partial> partials) {
    return Track::Sampled(seconds, [&](double time) {
        double sum = 0;
        for (const Partial& partial : partials) {
            // A Bell at C7, 2093 Hz, loses its 5.4 partial, which would lie at 11302 Hz, and keeps
            // the others.
            if (hertz * partial.ratio > HighestPartial) continue;
            sum += partial.gain * Sine(hertz * partial.ratio * time) * Decay(partial.damping * time / seconds);
        }
        return sum;
    });
}

/// White noise through a state-variable band-pass filter. Seeded, so every run writes the same files.
Track Noise(double fromHertz, double toHertz, double seconds, double (*envelope)(double)) {
    constexpr double Bandwidth = 0.55;
    // Calls with the same two pitches get the same noise, whatever their length, so layers meant
    // to sound independent need slightly different pitches.
    std::minstd_rand random(unsigned(fromHertz * 7 + toHertz));
    double bandState = 0;
    double lowState = 0;
    return Track::Sampled(seconds, [&](double time) {
        const double white = 2.0 * double(random()) / std::minstd_rand::max() - 1;
        // The filter's coefficient for the current centre pitch. The centre has to stay below half
        // the sample rate, where the tangent has its pole.
        const double g = std::tan(Pi * Glide(fromHertz, toHertz, time / seconds) / SampleRate);
        const double band = (bandState + g * (white - lowState)) / (1 + g * (g + Bandwidth));
        bandState = 2 * band - bandState;
        lowState += 2 * g * band;
        // A lower centre lets through a narrower band and so less energy; dividing by the root of
        // g evens out the loudness during a glide.
        return band * 0.4 / std::sqrt(g) * envelope(time / seconds);
    });
}

}  // namespace

double Pitch(std::string_view note) {
    // A letter's index is its semitone above C, the spaces standing for the black keys. F#5 gives
    // 5 + 1 = 6, then 12 + 6 - 9 = 9 semitones above A4, or 740 Hz. Notes need a capital letter
    // and a single-digit octave; flats are not understood.
    constexpr std::string_view Octave = "C D EF G A B";
    const int semitone = int(Octave.find(note.front())) + (note[1] == '#' ? 1 : 0);
    const int aboveA4 = (note.back() - '4') * 12 + semitone - 9;
    return 440 * std::exp2(aboveA4 / 12.0);
}

Track Marimba(double hertz, double seconds) {
    return Struck(hertz, seconds, {{1, 0.85}, {2, 0.06, 2}, {4, 0.22, 5}, {10, 0.04, 14}});
}

// The partial at 1.002 beats slowly against the fundamental, about 1.6 times a second at G5.
Track Bell(double hertz, double seconds) {
    return Struck(hertz, seconds, {{1, 0.7}, {1.002, 0.12}, {2, 0.2, 1.8}, {3, 0.07, 3}, {5.4, 0.05, 9}});
}

Track Glass(double hertz, double seconds) {
    return Struck(hertz, seconds, {{1, 0.6}, {1.004, 0.25}, {2.76, 0.16, 3}});
}

Track Wood(double hertz, double seconds) {
    return Struck(hertz, seconds, {{1, 0.75}, {2.57, 0.3, 2}, {4.2, 0.12, 3.5}});
}

Track Pluck(double hertz, double seconds) {
    return Struck(hertz, seconds, {{1, 0.6}, {2, 0.28, 1.6}, {3, 0.13, 2.4}, {4, 0.06, 3.5}, {5, 0.03, 5}});
}

Track Bass(double hertz, double seconds) {
    // The overtones carry the note on a phone's speaker, which cannot play the fundamental.
    return Struck(hertz, seconds, {{1, 0.65, 0.8}, {2, 0.32, 1.2}, {3, 0.12, 2}, {4, 0.04, 3}});
}

Track Horn(double hertz, double seconds) {
    return Track::Sampled(seconds, [=](double time) {
        // Rises over 25 ms and falls over the last 60% of the note. It also scales the modulation
        // below, so the tone is brighter when louder.
        const double breath = std::min({1.0, time / 0.025, (seconds - time) / (seconds * 0.6)});
        const double cycles = hertz * (time + 0.0001 * Sine(5.5 * time));
        return 0.7 * breath * std::sin(2 * Pi * cycles + 1.3 * breath * Sine(cycles));
    });
}

Track Pad(double hertz, double seconds) {
    return Track::Sampled(seconds, [=](double time) {
        const double cycles = hertz * time;
        return Swell(time / seconds) * (0.6 * Sine(cycles) + 0.2 * Sine(cycles * 1.003) + 0.15 * Sine(cycles * 2));
    });
}

Track Blip(double fromHertz, double toHertz, double seconds) {
    // With a changing pitch the phase has to be summed sample by sample; multiplying the current
    // pitch by the time would bend the glide.
    double cycles = 0;
    return Track::Sampled(seconds, [&](double time) {
        // The glide runs ahead of the fade: a tenth of the way through the sound, 1 - exp(-1.1),
        // or two thirds of it, is already done.
        cycles += Glide(fromHertz, toHertz, 1 - Decay(2 * time / seconds)) / SampleRate;
        return (0.9 * Sine(cycles) + 0.1 * Sine(2 * cycles)) * Decay(time / seconds);
    });
}

Track Warble(double fromHertz, double toHertz, double seconds, double vibratoHertz) {
    double cycles = 0;
    return Track::Sampled(seconds, [&](double time) {
        cycles += Glide(fromHertz, toHertz, time / seconds) * (1 + 0.06 * Sine(vibratoHertz * time)) / SampleRate;
        return (0.8 * Sine(cycles) + 0.2 * Sine(2 * cycles)) * std::sin(Pi * time / seconds);
    });
}

Track Swish(double fromHertz, double toHertz, double seconds) {
    return Noise(fromHertz, toHertz, seconds, Swell);
}

Track Burst(double fromHertz, double toHertz, double seconds) {
    return Noise(fromHertz, toHertz, seconds, Decay);
}

Track Phrase(Instrument instrument, std::string_view notes, double step, double seconds) {
    Track phrase;
    std::istringstream words{std::string(notes)};
    double start = 0;
    // A step of 0 starts the notes together, as a chord. Rests at the end add no length.
    for (std::string note; words >> note; start += step) {
        if (note != "-") phrase.Add(start, instrument(Pitch(note), seconds));
    }
    return phrase;
}

}  // namespace tandix::synth
