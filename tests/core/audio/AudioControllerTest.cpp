/*
 * Plays sounds and vibrations through their controllers and compares what the platform's audio and
 * haptics histories recorded, with stepped time deciding whether a repeat counts as quick.
 */
#include "core/audio/AudioController.h"

#include <gmock/gmock.h>

#include "core/audio/VibrationController.h"
#include "platform/audio/Audio.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

using AudioControllerTest = EngineTest;

float LastPitch() {
    return Audio::History().back().pitch;
}

TEST_F(AudioControllerTest, PitchClimbsWithinItsWindow) {
    auto& audio = Scenes::Root().Add<AudioController>();
    // Each pair is the pause before a sound and its expected pitch: 0.4 seconds climbs by 0.02,
    // 0.6 falls back to 1.
    for (const auto [gap, pitch] : {std::pair{1.0f, 1.0f}, {0.4f, 1.02f}, {0.4f, 1.04f}, {0.6f, 1.0f}}) {
        StepSeconds(gap);
        audio.PlayPiggyBankDenySound();
        EXPECT_FLOAT_EQ(LastPitch(), pitch);
    }

    for (int star = 0; star < 10; ++star) audio.PlayStarCollectSound();
    // The first star plays at 1 and nine more add 0.01 each.
    EXPECT_NEAR(LastPitch(), 1.09f, 1e-4f);
    audio.ResetStarCollectPitch();
    audio.PlayStarCollectSound();
    EXPECT_EQ(LastPitch(), 1);
}

TEST_F(AudioControllerTest, TheFailPatternRestartsAndLeavesTheLongOneAlone) {
    auto& vibration = Scenes::Root().Add<VibrationController>();
    vibration.StartVibrateFail();
    StepSeconds(0.1f);
    vibration.StartVibrateFail();
    StepSeconds(1);
    EXPECT_EQ(Haptics::History(), std::vector(3, Vibration{16, 30}));

    vibration.StartVibrateLong();
    vibration.StartVibrateFail();
    StepSeconds(1);
    // Cleared so that only pulses made after the fail pattern ended are counted.
    Haptics::ClearHistory();
    StepSeconds(0.5f);
    EXPECT_GE(Haptics::History().size(), 6u);
}

}  // namespace
}  // namespace tandix
