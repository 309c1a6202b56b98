#include "platform/audio/Audio.h"

#include <map>
#include <set>

#include "platform/audio/Mixer.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/History.h"
#include "platform/runtime/Log.h"
#include "platform/storage/Files.h"

namespace tandix {
namespace {

struct AudioState : Object {
    std::unique_ptr<Mixer> mixer;  // null while silent
    std::map<std::string, PlayedSound, std::less<>> channels;
    std::set<std::string> checkedClips;
    std::vector<PlayedSound> history;
    bool muted = false;

    AudioState() {
        if (!Application::IsHeadless()) mixer = Mixer::Open();
        if (!mixer) return;
        Application::OnPause().Add(this, [this](bool paused) { mixer->SetPaused(paused); });
        Assets::OnUnloadUnused().Add(this, [this] { mixer->ReleaseUnused(); });
    }

    PlayedSound* FindChannel(std::string_view channel) {
        const auto found = channels.find(channel);
        return found != channels.end() ? &found->second : nullptr;
    }
};

std::string PathOf(std::string_view clip) {
    return Files::AssetPath(fmt::format("sounds/{}.wav", clip));
}

void Start(std::string_view channel, std::string_view clip, SoundOptions options, bool looping) {
    if (clip.empty()) return;
    AudioState& state = Global<AudioState>();
    const PlayedSound sound{std::string(clip), std::string(channel), options.volume, options.pitch,
                            looping,           state.muted};
    const std::string path = PathOf(clip);
    if (state.checkedClips.insert(sound.clip).second && !Files::Exists(path))
        Log::Error("The sound {} is missing", clip);

    AppendToHistory(state.history, sound);
    if (!channel.empty()) state.channels[sound.channel] = sound;
    if (state.mixer) state.mixer->Play(path, sound);
}

}  // namespace

void Audio::Play(std::string_view clip, SoundOptions options) {
    Start({}, clip, options, false);
}

void Audio::PlayOn(std::string_view channel, std::string_view clip, SoundOptions options) {
    Start(channel, clip, options, false);
}

void Audio::Loop(std::string_view channel, std::string_view clip, SoundOptions options) {
    Start(channel, clip, options, true);
}

void Audio::Stop(std::string_view channel) {
    AudioState& state = Global<AudioState>();
    state.channels.erase(std::string(channel));
    if (state.mixer) state.mixer->Stop(channel);
}

bool Audio::IsPlaying(std::string_view channel) {
    AudioState& state = Global<AudioState>();
    const PlayedSound* sound = state.FindChannel(channel);
    return sound && (sound->looping || (state.mixer && state.mixer->IsPlaying(channel)));
}

void Audio::SetVolume(std::string_view channel, float volume) {
    AudioState& state = Global<AudioState>();
    if (PlayedSound* sound = state.FindChannel(channel)) sound->volume = volume;
    if (state.mixer) state.mixer->SetVolume(channel, volume);
}

float Audio::GetVolume(std::string_view channel) {
    const PlayedSound* sound = Global<AudioState>().FindChannel(channel);
    return sound ? sound->volume : 0;
}

void Audio::PlayMusic(std::string_view clip, float volume) {
    const PlayedSound* current = Global<AudioState>().FindChannel(MusicChannel);
    if (current && current->clip == clip && current->looping)
        SetVolume(MusicChannel, volume);
    else
        Loop(MusicChannel, clip, {.volume = volume});
}

void Audio::SetMuted(bool muted) {
    AudioState& state = Global<AudioState>();
    state.muted = muted;
    if (state.mixer) state.mixer->SetMuted(muted);
}

bool Audio::IsMuted() {
    return Global<AudioState>().muted;
}

void Audio::Preload(std::string_view clip) {
    if (const auto& mixer = Global<AudioState>().mixer) mixer->Load(PathOf(clip));
}

const std::vector<PlayedSound>& Audio::History() {
    return Global<AudioState>().history;
}

void Audio::ClearHistory() {
    Global<AudioState>().history.clear();
}

}  // namespace tandix
