#pragma once

#include <filesystem>
#include <vector>

namespace tandix::synth {

constexpr int SampleRate = 22050;

/// Mono samples that grow as sounds are mixed in. Times are in seconds; full scale is 1.
class Track {
public:
    Track() = default;

    /// Samples `wave(time)` in order, with a short fade at both ends so that no voice clicks.
    template <typename Wave>
    static Track Sampled(double seconds, Wave wave) {
        Track track;
        track._samples.resize(SamplesIn(seconds));
        for (size_t i = 0; i < track._samples.size(); ++i) track._samples[i] = wave(double(i) / SampleRate);
        return track.Fade(0.002, 0.012);
    }

    Track& Add(double start, const Track& voice, double gain = 1);

    /// Adds the echo of a small, soft room, which lengthens the track by `tailSeconds`.
    Track& Reverb(double wetness, double tailSeconds);

    /// Folds whatever rings on past `seconds` back over the start, so that the track repeats without a seam.
    Track& Loop(double seconds);

    /// Cuts the inaudible end off and brings both ends to zero.
    Track& Trim();

    /// Scales the loudest tenth of a second to this RMS level, or less if a peak would leave too little headroom.
    Track& Normalise(double decibels);

    /// Writes 16-bit PCM. False when the file cannot be written.
    [[nodiscard]] bool SaveWav(const std::filesystem::path& file) const;

private:
    static size_t SamplesIn(double seconds);
    Track& Fade(double inSeconds, double outSeconds);
    double Peak() const;

    std::vector<double> _samples;
};

}  // namespace tandix::synth
