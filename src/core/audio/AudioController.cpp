/*
 * Plays the game's clips through Audio in three ways: free one-shots, one replaceable sound on its
 * own channel, and loops on a channel per clip. Plain one-shots and the replaceable sound share
 * _soundVolume, which a fade changes as it runs.
 */
#include "core/audio/AudioController.h"

#include "platform/audio/Audio.h"
#include "platform/runtime/Random.h"

namespace tandix {
namespace {

constexpr std::string_view SoundChannel = "sound";
constexpr float FadeSeconds = 2;
constexpr float StarPitchStep = 0.01f;

}  // namespace

void AudioController::OnStart() {
    // A frame later, so that a muted player never hears the first notes.
    AfterFrames(1, [this] { PlayMusic(); });
}

void AudioController::PlaySoundOneShot(std::string_view clip, float pitch) {
    Audio::Play(clip, {.volume = _soundVolume, .pitch = pitch});
}

void AudioController::PlaySound(std::string_view clip, bool repeat, float delay) {
    StopSound();
    // The clip is copied into a string because a delayed start runs after this call, when the
    // caller's view may no longer be valid.
    const auto start = [this, repeat, clip = std::string(clip)] {
        (repeat ? Audio::Loop : Audio::PlayOn)(SoundChannel, clip, {.volume = _soundVolume});
    };
    // The delay runs in real time; zero or less starts the sound at once.
    if (delay > 0) {
        _delayedSound = AfterReal(delay, start);
    } else {
        start();
    }
}

void AudioController::StopSound() {
    // Cancels a sound still waiting for its delay too; otherwise it would start after the stop.
    _delayedSound.Stop();
    Audio::Stop(SoundChannel);
}

void AudioController::PlayMusic() {
    Audio::PlayMusic(Sounds::Music, _musicVolume);
}

void AudioController::StopMusic() {
    Audio::StopMusic();
}

void AudioController::StopSoundWithFade() {
    FadeOut(SoundChannel, _soundVolume);
}

void AudioController::StopMusicWithFade() {
    FadeOut(Audio::MusicChannel, _musicVolume);
}

void AudioController::FadeOut(std::string_view channel, float& volume) {
    // Writes each step to the field as well as the channel, so sounds started during the fade take
    // the lowered volume. Both the field and the text behind the channel name must outlive the
    // animation.
    Animate(volume, 0.0f, FadeSeconds, [channel, &volume](float value) {
        volume = value;
        Audio::SetVolume(channel, value);
    }).Ease(Ease::OutQuad);
}

void AudioController::PlayStarCollectSound() {
    Audio::Play(Sounds::StarCollect, {.pitch = _starPitch});
    // Raised after playing, so the first star sounds at 1, the second at 1.01.
    _starPitch += StarPitchStep;
}

void AudioController::ClimbingEffect::Play() {
    const double now = Time::RealNow();
    // With a window of 0.5 and a step of 0.01, three quick plays sound at 1, 1.01 and 1.02; a
    // pause of half a second or more starts again at 1.
    pitch = now - lastPlayTime < window ? pitch + step : 1;
    lastPlayTime = now;
    Audio::Play(clip, {.pitch = pitch});
}

void AudioController::PlayHammerHitSound() {
    Rng& chance = Random::Cosmetic();
    Audio::Play(Sounds::HammerHit, {.volume = chance.Range(0.85f, 1.0f), .pitch = chance.Range(1.0f, 1.02f)});
    _lastHammerHitTime = Time::RealNow();
}

void AudioController::PlayWheelOfFortuneIndicatorSound() {
    Audio::Play(Sounds::WheelOfFortuneIndicator);
}

// Each loop has a channel of its own, named after its clip.
void AudioController::StartLoop(const char* clip) {
    Audio::Loop(clip, clip);
}

void AudioController::StopLoop(const char* clip) {
    Audio::Stop(clip);
}

void AudioController::SetAudioMuteStatus(bool mute) {
    Audio::SetMuted(mute);
}

}  // namespace tandix
