#include "platform/audio/Mixer.h"

#include <filesystem>

#include "platform/render/ResourceLedger.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace tandix {
namespace {

constexpr int SampleRate = 44100;
constexpr std::size_t Stereo = 2;
constexpr int BufferFrames = 1024;
constexpr int VoiceCount = 32;
constexpr float MinRate = 0.1f;

int ToMixerVolume(float volume) {
    return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME)) : 0;
}

}  // namespace

Samples Resample(std::span<const std::int16_t> samples, float rate) {
    const double step = rate > MinRate ? rate : MinRate;
    const std::size_t frames = samples.size() / Stereo;
    Samples result(static_cast<std::size_t>(static_cast<double>(frames) / step) * Stereo);
    for (std::size_t frame = 0; frame < result.size() / Stereo; ++frame) {
        const double position = static_cast<double>(frame) * step;
        const auto before = static_cast<std::size_t>(position);
        const std::size_t after = std::min(before + 1, frames - 1);
        const double blend = position - static_cast<double>(before);
        for (std::size_t side = 0; side < Stereo; ++side) {
            const double from = samples[before * Stereo + side];
            const double to = samples[after * Stereo + side];
            result[frame * Stereo + side] = static_cast<std::int16_t>(from + (to - from) * blend);
        }
    }
    return result;
}

/// The audio thread reads `chunk` and `pitched` while the voice plays: halt it before changing them.
struct Mixer::Voice {
    Mix_Chunk chunk{};
    Samples pitched;
    std::string channel;
    std::uint64_t startedAt = 0;
};

std::unique_ptr<Mixer> Mixer::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Stereo, BufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer());
}

Mixer::Mixer() : _voices(VoiceCount) {
    Mix_AllocateChannels(VoiceCount);
    SetMuted(false);
}

Mixer::~Mixer() {
    for (const auto& [path, clip] : _clips) ResourceLedger::Forget(&clip);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Samples& Mixer::Load(const std::string& path) {
    const auto [entry, isNew] = _clips.try_emplace(path);
    if (Mix_Chunk* decoded = isNew ? Mix_LoadWAV(path.c_str()) : nullptr) {
        const auto* first = reinterpret_cast<const std::int16_t*>(decoded->abuf);
        entry->second.assign(first, first + decoded->alen / sizeof(std::int16_t));
        Mix_FreeChunk(decoded);
        ResourceLedger::Note({.kind = ResourceKind::Sound,
                              .object = &entry->second,
                              .bytes = entry->second.size() * sizeof(std::int16_t),
                              .name = std::filesystem::path(path).filename().string()});
    }
    return entry->second;
}

void Mixer::Play(const std::string& path, const PlayedSound& sound) {
    Stop(sound.channel);
    Samples& clip = Load(path);
    const int index = ChooseVoice();
    if (clip.empty() || index < 0) return;

    Mix_HaltChannel(index);
    Voice& voice = _voices[static_cast<std::size_t>(index)];
    voice.pitched = sound.pitch == 1 ? Samples() : Resample(clip, sound.pitch);
    voice.channel = sound.channel;
    voice.startedAt = ++_playCount;

    Samples& samples = sound.pitch == 1 ? clip : voice.pitched;
    voice.chunk.abuf = reinterpret_cast<Uint8*>(samples.data());
    voice.chunk.alen = static_cast<Uint32>(samples.size() * sizeof(std::int16_t));
    voice.chunk.volume = MIX_MAX_VOLUME;
    Mix_Volume(index, ToMixerVolume(sound.volume));
    Mix_PlayChannel(index, &voice.chunk, sound.looping ? -1 : 0);
}

void Mixer::Stop(std::string_view channel) {
    if (const int index = FindVoice(channel); index >= 0) Mix_HaltChannel(index);
}

bool Mixer::IsPlaying(std::string_view channel) const {
    return FindVoice(channel) >= 0;
}

void Mixer::SetVolume(std::string_view channel, float volume) {
    if (const int index = FindVoice(channel); index >= 0) Mix_Volume(index, ToMixerVolume(volume));
}

void Mixer::SetMuted(bool muted) {
    Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

void Mixer::ReleaseUnused() {
    std::erase_if(_clips, [this](const auto& entry) {
        const auto& [path, clip] = entry;
        for (std::size_t index = 0; index < _voices.size(); ++index) {
            const bool isPlayed = _voices[index].chunk.abuf == reinterpret_cast<const Uint8*>(clip.data());
            if (isPlayed && Mix_Playing(static_cast<int>(index))) return false;
        }
        ResourceLedger::Forget(&clip);
        return true;
    });
}

void Mixer::SetPaused(bool paused) {
    constexpr int AllVoices = -1;
    if (paused)
        Mix_Pause(AllVoices);
    else
        Mix_Resume(AllVoices);
}

int Mixer::FindVoice(std::string_view channel) const {
    for (int index = 0; index < VoiceCount && !channel.empty(); ++index) {
        if (_voices[static_cast<std::size_t>(index)].channel == channel && Mix_Playing(index)) return index;
    }
    return -1;
}

int Mixer::ChooseVoice() const {
    int oldest = -1;
    std::uint64_t oldestStart = UINT64_MAX;
    for (int index = 0; index < VoiceCount; ++index) {
        if (!Mix_Playing(index)) return index;
        const Voice& voice = _voices[static_cast<std::size_t>(index)];
        if (voice.channel.empty() && voice.startedAt < oldestStart) {
            oldest = index;
            oldestStart = voice.startedAt;
        }
    }
    return oldest;
}

}  // namespace tandix
