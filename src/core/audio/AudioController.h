/*
 * Declares the controller through which the game plays music, one-shots, loops and effects that
 * rise in pitch. PlaySound() and StopSound() manage a single replaceable sound, while loops are
 * started and stopped in pairs by clip. The climbing effects each carry their own pitch and last
 * play time, so a run of pops does not raise the pitch of diamonds. Music starts by itself shortly
 * after OnStart().
 */
#pragma once

#include <string>
#include <string_view>

#include "core/audio/Sounds.h"
#include "platform/runtime/Component.h"

namespace tandix {

/// The game's sound. A clip is one of the constants below or of `Sounds`.
class AudioController : public Component {
public:
    // These point to the same texts as the constants in Sounds, so either name can be passed to
    // the play methods.
    static constexpr const char* ButtonAudioClip = Sounds::Button;
    static constexpr const char* FailAudioClip = Sounds::Fail;
    static constexpr const char* WinAudioClip = Sounds::Win;
    static constexpr const char* ObstacleHitAudioClip = Sounds::ObstacleHit;
    static constexpr const char* DiamondCollectAudioClip = Sounds::DiamondCollect;
    static constexpr const char* StarCollectAudioClip = Sounds::StarCollect;
    static constexpr const char* PopAudioClip = Sounds::Pop;
    static constexpr const char* ExplodeAudioClip = Sounds::Explode;
    static constexpr const char* BonusAudioClip = Sounds::Bonus;
    static constexpr const char* HammerHitAudioClip = Sounds::HammerHit;
    static constexpr const char* SprayAudioClip = Sounds::Spray;
    static constexpr const char* SprayShakeAudioClip = Sounds::SprayShake;
    static constexpr const char* MergeSuccessAudioClip = Sounds::MergeSuccess;
    static constexpr const char* MergeFailAudioClip = Sounds::MergeFail;
    static constexpr const char* FreezeAudioClip = Sounds::Freeze;
    static constexpr const char* HurryUpTicTacAudioClip = Sounds::HurryUpTicTac;
    static constexpr const char* PackRewardOpenAudioClip = Sounds::PackRewardOpen;
    static constexpr const char* PiggyBankCollectAudioClip = Sounds::PiggyBankCollect;
    static constexpr const char* PiggyBankDenyAudioClip = Sounds::PiggyBankDeny;
    static constexpr const char* WheelOfFortuneIndicatorAudioClip = Sounds::WheelOfFortuneIndicator;
    static constexpr const char* EyeBreakOpening = Sounds::EyeBreakOpening;

    /// One-shots overlap freely.
    void PlaySoundOneShot(std::string_view clip, float pitch = 1);

    /// Replaces the sound that an earlier call started.
    void PlaySound(std::string_view clip, bool repeat, float delay);
    // Also drops a sound whose delay has not run out yet.
    void StopSound();
    void PlayMusic();
    void StopMusic();
    // These two leave the volume at 0.
    void StopSoundWithFade();
    void StopMusicWithFade();

    /// Each star sounds a little higher than the last, until the pitch is reset.
    void PlayStarCollectSound();
    // The star pitch has no time window and no upper limit: the tenth star in a row sounds at
    // 1.09. Call this before a new series, as a pause does not reset it.
    void ResetStarCollectPitch() { _starPitch = 1; }

    // These climb in pitch while they follow each other quickly.
    void PlayPopAudioClip() { _pop.Play(); }
    void PlayDiamondCollectSound() { _diamond.Play(); }
    void PlayPiggyBankCollectSound() { _piggyBankCollect.Play(); }
    void PlayPiggyBankDenySound() { _piggyBankDeny.Play(); }
    // Moves the last pop back to time 0, so once the real clock is past the half-second window the
    // next Play() starts at pitch 1.
    void ResetPopPitch() { _pop.lastPlayTime = 0; }

    void PlayHammerHitSound();
    void PlayWheelOfFortuneIndicatorSound();

    // Each pair must name the same clip, since the clip is also the channel to stop. Different
    // loops can therefore sound together.
    void PlaySpraySound() { StartLoop(Sounds::Spray); }
    void StopSpraySound() { StopLoop(Sounds::Spray); }
    void PlayFlameThrowerSound() { StartLoop(Sounds::FlameThrower); }
    void StopFlameThrowerSound() { StopLoop(Sounds::FlameThrower); }
    void PlayWaterCoolerSound() { StartLoop(Sounds::WaterCooler); }
    void StopWaterCoolerSound() { StopLoop(Sounds::WaterCooler); }
    void PlaySprayShakeSound() { StartLoop(Sounds::SprayShake); }
    void StopSprayShakeSound() { StopLoop(Sounds::SprayShake); }

    void SetAudioMuteStatus(bool mute);

private:
    // A clip whose pitch rises by `step` for each play that follows the last one within `window`,
    // and falls back to 1 after a longer pause. The time is measured from the previous play, not
    // from the first, so a steady run keeps climbing.
    struct ClimbingEffect {
        const char* clip;
        float window;  // real seconds
        float step;
        float pitch = 1;
        double lastPlayTime = 0;

        void Play();
    };

    void OnStart() override;
    // Takes the volume by reference and keeps writing to it after returning, so pass a member and
    // never a local.
    void FadeOut(std::string_view channel, float& volume);
    static void StartLoop(const char* clip);
    static void StopLoop(const char* clip);

    ClimbingEffect _pop{Sounds::Pop, 0.5f, 0.01f};
    // The longer window lets diamonds that arrive 1.5 seconds apart keep climbing, where pops
    // would start over.
    ClimbingEffect _diamond{Sounds::DiamondCollect, 2, 0.01f};
    ClimbingEffect _piggyBankCollect{Sounds::PiggyBankCollect, 0.5f, 0.01f};
    // Climbs twice as fast as the others: the fifth quick denial sounds at 1.08 instead of 1.04.
    ClimbingEffect _piggyBankDeny{Sounds::PiggyBankDeny, 0.5f, 0.02f};
    double _lastHammerHitTime = 0;  // real seconds; kept as the other effects keep theirs, though no rule reads it
    float _starPitch = 1;
    float _soundVolume = 1;
    float _musicVolume = 1;
    // Kept so that StopSound(), and through it the next PlaySound(), can cancel a start that is
    // still pending.
    TaskHandle _delayedSound;
};

}  // namespace tandix
