/*
 * Checks the bookkeeping of Audio's static calls, then the Mixer's resampling and its playback of
 * the shipped sound files.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/Mixer.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

class AudioTest : public EngineTest {};

TEST_F(AudioTest, ASilentEngineKeepsTrackOfChannelsAndOfWhatWasPlayed) {
    Audio::PlayMusic("music", 0.5f);
    // Repeating the music already playing adds no history entry, so the two entries are one for
    // music and one for "pop".
    Audio::PlayMusic("music", 0.5f);
    Audio::SetMuted(true);
    Audio::Play("pop", {.pitch = 1.5f});

    ASSERT_EQ(Audio::History().size(), 2u);
    EXPECT_EQ(Audio::History()[1].pitch, 1.5f);
    EXPECT_TRUE(Audio::History()[1].muted);
    EXPECT_TRUE(Audio::IsPlaying(Audio::MusicChannel));
    EXPECT_EQ(Audio::GetVolume(Audio::MusicChannel), 0.5f);
    Audio::StopMusic();
    EXPECT_FALSE(Audio::IsPlaying(Audio::MusicChannel));
}

TEST(Mixer, PitchChangesTheRateOfBothSides) {
    const Samples ramp = {0, 0, 100, -100, 200, -200, 300, -300};
    // Samples alternate between the two sides. Rate 2 takes pairs 0 and 2 of the four.
    EXPECT_EQ(Resample(ramp, 2), (Samples{0, 0, 200, -200}));
    // Half rate turns two pairs into four: 50 lies midway between 0 and 100, and the last pair
    // repeats for want of a successor.
    EXPECT_EQ(Resample(std::span(ramp).first(4), 0.5f), (Samples{0, 0, 50, -50, 100, -100, 100, -100}));
    // A zero rate must still end, with at most 80 samples here.
    EXPECT_LE(Resample(ramp, 0).size(), 10 * ramp.size());
}

TEST(Mixer, DecodesEveryShippedClipAndNeverStealsALoop) {
    // Must precede Open, so that SDL picks its dummy driver and needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto mixer = Mixer::Open();
    ASSERT_TRUE(mixer);
    const std::string folder = Files::AssetPath("sounds/");
    for (const std::string& name : Files::List(folder)) EXPECT_FALSE(mixer->Load(folder + name).empty()) << name;

    mixer->Play(folder + "spray.wav", {.channel = "spray", .looping = true});
    // A hundred overlapping clips compete for voices, yet the loop must survive them and the
    // absent file.
    for (int i = 0; i < 100; ++i) mixer->Play(folder + "win.wav", {.pitch = 1.2f});
    mixer->Play(folder + "absent.wav", {});
    EXPECT_TRUE(mixer->IsPlaying("spray"));
    mixer->Stop("spray");
    EXPECT_FALSE(mixer->IsPlaying("spray"));
}

}  // namespace
}  // namespace tandix
