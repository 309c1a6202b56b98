#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"

namespace tandix {

/// Interleaved 16-bit stereo.
using Samples = std::vector<std::int16_t>;

/// The sound as it is heard when played `rate` times as fast.
Samples Resample(std::span<const std::int16_t> samples, float rate);

/// The sound device, with a fixed number of voices. Game code uses Audio.
class Mixer {
public:
    /// Null when there is no device.
    static std::unique_ptr<Mixer> Open();
    ~Mixer();

    /// Decodes the file on first use; empty when it cannot be read.
    Samples& Load(const std::string& path);
    /// With every voice busy, the oldest one-shot gives way.
    void Play(const std::string& path, const PlayedSound& sound);

    void Stop(std::string_view channel);
    bool IsPlaying(std::string_view channel) const;
    void SetVolume(std::string_view channel, float volume);
    void SetMuted(bool muted);
    void SetPaused(bool paused);
    /// Forgets the decoded sounds that no voice is playing; they are decoded again when next played.
    void ReleaseUnused();

private:
    struct Voice;

    Mixer();
    /// Each is negative when there is no such voice.
    int FindVoice(std::string_view channel) const;
    int ChooseVoice() const;

    std::map<std::string, Samples> _clips;
    std::vector<Voice> _voices;
    std::uint64_t _playCount = 0;
};

}  // namespace tandix
