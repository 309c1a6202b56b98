#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tandix {

struct SoundOptions {
    float volume = 1;  // 0 to 1
    float pitch = 1;   // playback rate: 2 is an octave up
};

struct PlayedSound {
    std::string clip;
    std::string channel;  // empty for a one-shot
    float volume = 1;
    float pitch = 1;
    bool looping = false;
    bool muted = false;
};

/// Sound output. A clip is named after its file in assets/sounds, without the extension. Without a device, and in
/// a headless engine, everything works the same but is silent.
class Audio {
public:
    /// One-shots overlap freely.
    static void Play(std::string_view clip, SoundOptions options = {});

    // A channel is any name; it plays one clip at a time, and starting another replaces it.
    static void PlayOn(std::string_view channel, std::string_view clip, SoundOptions options = {});
    static void Loop(std::string_view channel, std::string_view clip, SoundOptions options = {});
    static void Stop(std::string_view channel);
    /// While silent, only a loop counts as playing.
    static bool IsPlaying(std::string_view channel);
    /// Of what the channel is playing now.
    static void SetVolume(std::string_view channel, float volume);
    static float GetVolume(std::string_view channel);

    /// Music is a loop on this channel.
    static constexpr std::string_view MusicChannel = "music";
    /// Carries on undisturbed when that clip is already playing.
    static void PlayMusic(std::string_view clip, float volume = 1);
    static void StopMusic() { Stop(MusicChannel); }

    /// Silences everything at once, leaving each sound's own volume as it is.
    static void SetMuted(bool muted);
    static bool IsMuted();

    /// Decodes a clip ahead of its first use.
    static void Preload(std::string_view clip);

    /// The latest few hundred sounds started, oldest first.
    static const std::vector<PlayedSound>& History();
    static void ClearHistory();
};

}  // namespace tandix
