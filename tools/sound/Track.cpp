/*
 * Mixes, processes and saves mono audio held as a vector of doubles. Samples may go beyond full
 * scale while a sound is being built; Normalise brings them into range and should come last before
 * SaveWav, which does not clamp. The editing methods change the track in place and return it, so
 * calls can be chained. Lengths and positions in seconds become sample counts through SamplesIn.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numeric>

namespace tandix::synth {
namespace {

constexpr double PeakLimit = 0.6;    // leaves room for several sounds at once
constexpr double Inaudible = 0.004;  // of the track's peak

// In samples, and prime, so that their echoes never pile up into a pitch.
constexpr size_t CombDelays[] = {557, 593, 641, 677, 719, 751, 787, 821};
// These run one after another, unlike the combs, which work side by side on the same dry signal.
constexpr size_t DiffuserDelays[] = {277, 223, 167, 113};

/// Adds to `echo` the repeats of `dry`, each duller than the last and 60 dB down after `tailSeconds`.
void AddComb(const std::vector<double>& dry, size_t delay, double tailSeconds, std::vector<double>& echo) {
    // The sound shrinks by this factor on each trip through the line. A delay of 557 samples with
    // a tail of 0.8 seconds gives 0.001^0.0316, or about 0.80.
    const double feedback = std::pow(0.001, double(delay) / SampleRate / tailSeconds);
    std::vector<double> line(delay);
    double damped = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        double& slot = line[i % delay];
        // A low-pass filter inside the feedback path, so that high tones fade faster than low
        // ones.
        damped += 0.6 * (slot - damped);
        echo[i] += damped / std::size(CombDelays);
        // The slot is overwritten only after its old value, written `delay` samples ago, has been
        // read above.
        slot = dry[i] + damped * feedback;
    }
}

/// An all-pass filter: smears separate echoes into a wash.
void Diffuse(std::vector<double>& samples, size_t delay) {
    std::vector<double> line(delay);
    for (size_t i = 0; i < samples.size(); ++i) {
        const double delayed = line[i % delay];
        line[i % delay] = samples[i] + 0.5 * delayed;
        samples[i] = delayed - 0.5 * line[i % delay];
    }
}

// Sends the lowest byte first: 22050, or 0x5622, goes out as 22 56 00 00. For negative samples the
// low two bytes are their two's complement form.
void WriteLittleEndian(std::ostream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char(value >> (8 * i)));
}

}  // namespace

Track& Track::Add(double start, const Track& voice, double gain) {
    const size_t offset = SamplesIn(start);
    // Only ever grows the track, so a short voice cannot cut off a longer one. The start must not
    // be negative, as the offset is unsigned.
    _samples.resize(std::max(_samples.size(), offset + voice._samples.size()));
    for (size_t i = 0; i < voice._samples.size(); ++i) _samples[offset + i] += voice._samples[i] * gain;
    return *this;
}

Track& Track::Reverb(double wetness, double tailSeconds) {
    // The added silence gives the echo room to ring out; without it the tail would stop with the
    // last dry sample.
    _samples.resize(_samples.size() + SamplesIn(tailSeconds));
    std::vector<double> echo(_samples.size());
    for (size_t delay : CombDelays) AddComb(_samples, delay, tailSeconds, echo);
    for (size_t delay : DiffuserDelays) Diffuse(echo, delay);
    for (size_t i = 0; i < _samples.size(); ++i) _samples[i] += echo[i] * wetness;
    return *this;
}

Track& Track::Loop(double seconds) {
    const size_t length = SamplesIn(seconds);
    // The remainder lets an overhang longer than the loop wrap around several times. A track
    // shorter than the loop is padded with silence instead.
    for (size_t i = length; i < _samples.size(); ++i) _samples[i % length] += _samples[i];
    _samples.resize(length);

    // Begin on a zero crossing, so that starting the loop does not click either.
    const auto crossing = std::ranges::adjacent_find(
        _samples, [quiet = Peak() * 0.02](double a, double b) { return a * b <= 0 && std::abs(a - b) < quiet; });
    // The pair's second sample becomes the first of the track and its first the last, so the seam
    // lies between two neighbours less than 2% of the peak apart. If there is no such pair, the
    // track stays as it is.
    if (crossing != _samples.end()) std::ranges::rotate(_samples, crossing + 1);
    return *this;
}

Track& Track::Trim() {
    // In a silent track the threshold is 0 and nothing falls below it, so the length is kept.
    const double threshold = Peak() * Inaudible;
    while (!_samples.empty() && std::abs(_samples.back()) < threshold) _samples.pop_back();
    return Fade(0.001, 0.02);
}

Track& Track::Normalise(double decibels) {
    const size_t window = SamplesIn(0.1);
    double energy = 0;
    double loudest = 0;
    for (size_t i = 0; i < _samples.size(); ++i) {
        energy += _samples[i] * _samples[i];
        // Keeps the sum over the last 2205 samples by dropping the one that leaves the window.
        // Sounds shorter than that count as if followed by silence.
        if (i >= window) energy -= _samples[i - window] * _samples[i - window];
        loudest = std::max(loudest, energy);
    }
    // Silence has no level to scale, and both divisions below would be by zero.
    if (loudest == 0) return *this;

    // The smaller gain wins. For -16.5 dB, or 0.15, an RMS of 0.2 asks for 0.75, but a peak of 0.9
    // allows only 0.6 / 0.9 = 0.67.
    const double gain = std::min(std::pow(10, decibels / 20) / std::sqrt(loudest / window), PeakLimit / Peak());
    for (double& sample : _samples) sample *= gain;
    return *this;
}

bool Track::SaveWav(const std::filesystem::path& file) const {
    const auto dataBytes = uint32_t(_samples.size() * 2);
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    WriteLittleEndian(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    WriteLittleEndian(out, 16, 4);  // size of the format chunk
    WriteLittleEndian(out, 1, 2);   // PCM
    WriteLittleEndian(out, 1, 2);   // channels
    WriteLittleEndian(out, SampleRate, 4);
    WriteLittleEndian(out, SampleRate * 2, 4);  // bytes per second
    WriteLittleEndian(out, 2, 2);               // bytes per frame
    WriteLittleEndian(out, 16, 2);              // bits per sample
    out << "data";
    WriteLittleEndian(out, dataBytes, 4);
    for (double sample : _samples) WriteLittleEndian(out, uint32_t(std::lround(sample * INT16_MAX)), 2);
    // A failed open or write leaves the stream in a failed state, so this one check covers them
    // all.
    return bool(out.flush());
}

size_t Track::SamplesIn(double seconds) {
    return size_t(std::lround(seconds * SampleRate));
}

Track& Track::Fade(double inSeconds, double outSeconds) {
    for (size_t i = 0; i < _samples.size(); ++i) {
        const double elapsed = double(i) / SampleRate;
        const double remaining = double(_samples.size() - 1 - i) / SampleRate;
        // The first and last samples become exactly 0. Where the ramps overlap in a very short
        // track, the lower one counts.
        _samples[i] *= std::min({1.0, elapsed / inSeconds, remaining / outSeconds});
    }
    return *this;
}

double Track::Peak() const {
    return std::accumulate(_samples.begin(), _samples.end(), 0.0,
                           [](double peak, double sample) { return std::max(peak, std::abs(sample)); });
}

}  // namespace tandix::synth
