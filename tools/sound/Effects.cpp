/*
 * Describes the sound effects as data and turns them into finished clips. A recipe lists voices
 * with their start times and gains; Render mixes them into one track, adds a room if asked, trims
 * it and sets its loudness. Sounds that must repeat skip the recipes: they are built as one-second
 * tracks whose overhang is folded back over their start. Effects gathers both kinds, loops first,
 * and the caller saves them under their names.
 */
#include "Effects.h"

#include "Instruments.h"
#include "core/audio/Sounds.h"

namespace tandix::synth {
namespace {

// Levels in decibels. The more often a sound is heard, the quieter it is.
constexpr double Faint = -27;
// These are RMS targets for Normalise, relative to full scale: -23 dB is 10^(-23/20), or about
// 0.071.
constexpr double Soft = -23;
constexpr double Clear = -19;
constexpr double Festive = -16.5;

// Echoing adds reverb in Render, which lengthens the sound by up to 0.8 seconds before trimming.
enum class Room { Dry, Echoing };

struct Layer {
    double start;  // seconds
    Track voice;
    // Gains only balance the layers against one another, since Normalise rescales the finished
    // mix. Changing the gain of a lone layer would therefore not make its sound louder; the
    // recipe's level does that.
    double gain = 1;
};

struct Recipe {
    const char* name;
    double level;
    Room room;
    std::vector<Layer> layers;
};

// The last of the six notes starts at 0.25 and rings for 0.3, so this takes 0.55 seconds.
Track Twinkle() {
    return Phrase(Glass, "G6 C7 A6 E7 D7 G7", 0.05, 0.3);
}

// Rests take up a step too: the nine slots put the last note at 8 * 0.035 = 0.28 seconds, and it
// ends at 0.4.
Track Jingle() {
    return Phrase(Glass, "E7 C7 G7 D7 - A6 E7 - C7", 0.035, 0.12);
}

std::vector<Recipe> InterfaceRecipes() {
    return {
        {Sounds::Button, Soft, Room::Dry, {{0, Blip(480, Pitch("G5"), 0.09)}, {0, Wood(Pitch("G6"), 0.03), 0.2}}},
        {Sounds::Pop, Soft, Room::Dry, {{0, Blip(380, Pitch("C6"), 0.1)}}},
        {Sounds::Purchase, Clear, Room::Echoing, {{0, Jingle(), 0.4}, {0.1, Phrase(Bell, "G5 C6 E6", 0.08, 0.7)}}},
    };
}

std::vector<Recipe> TrayRecipes() {
    return {
        {Sounds::PickUp, Faint, Room::Dry, {{0, Blip(330, Pitch("E5"), 0.11)}}},
        {Sounds::Drop, Faint, Room::Dry, {{0, Blip(440, Pitch("G3"), 0.12)}, {0, Wood(Pitch("G4"), 0.05), 0.4}}},
        {Sounds::Throw, Faint, Room::Dry, {{0, Swish(1900, 600, 0.2)}}},
        {Sounds::MergeSuccess,
         Clear,
         Room::Echoing,
         {{0, Blip(260, Pitch("C5"), 0.12)},
          {0.03, Phrase(Marimba, "E5 G5 C6", 0.055, 0.35), 0.8},
          {0.14, Bell(Pitch("C7"), 0.4), 0.2}}},
        {Sounds::MergeFail,
         Soft,
         Room::Dry,
         {{0, Phrase(Marimba, "F4 D4", 0.11, 0.25)}, {0, Blip(260, 150, 0.12), 0.5}}},
        {Sounds::Combo, Soft, Room::Echoing, {{0, Phrase(Bell, "G5 C6 E6 G6", 0.045, 0.3)}}},
        {Sounds::ObstacleHit, Soft, Room::Dry, {{0, Wood(Pitch("D4"), 0.12)}, {0, Burst(1200, 600, 0.05), 0.4}}},
        {Sounds::Explode, Clear, Room::Echoing, {{0, Blip(220, 60, 0.45)}, {0, Burst(1300, 120, 0.6)}}},
    };
}

// Layers that follow a phrase are timed by its step. In Win the last horn note falls on step 6, at
// 0.66 seconds, and the closing chord on step 8, at 8 * 0.11 = 0.88. Changing the step of the
// opening phrases means moving the layers at 0.88 and 1 as well.
std::vector<Recipe> LevelRecipes() {
    return {
        {Sounds::LevelStart,
         Clear,
         Room::Echoing,
         {{0, Swish(400, 2400, 0.35), 0.25}, {0.1, Phrase(Marimba, "C5 E5 G5 - C6", 0.07, 0.45)}}},
        {Sounds::HurryUpTicTac, Soft, Room::Dry, {{0, Phrase(Wood, "C6 G5 C6 G5 C6 G5", 0.25, 0.09)}}},
        {Sounds::Win,
         Festive,
         Room::Echoing,
         {{0, Phrase(Horn, "G4 C5 E5 G5 - E5 G5", 0.11, 0.15), 0.7},
          {0, Phrase(Marimba, "G5 C6 E6 G6 - E6 G6", 0.11, 0.3), 0.35},
          {0.88, Phrase(Horn, "C4 E5 G5 C6", 0.008, 0.9), 0.4},
          {0.88, Bass(Pitch("C3"), 1), 0.6},
          {0.88, Burst(5000, 3500, 0.7), 0.08},
          {1, Twinkle(), 0.25}}},
        {Sounds::Fail,
         Clear,
         Room::Echoing,
         {{0, Phrase(Pluck, "E5 D5 C5 B4", 0.2, 0.5)}, {0.85, Phrase(Pluck, "A3 C4 E4 A4", 0.025, 1.1), 0.55}}},
        {Sounds::EyeBreakOpening,
         Soft,
         Room::Echoing,
         {{0, Phrase(Pad, "C4 G4 E5", 0.05, 1.6), 0.4}, {0.1, Phrase(Bell, "G5 D6 E6", 0.28, 1.2), 0.6}}},
    };
}

std::vector<Recipe> BoosterRecipes() {
    return {
        {Sounds::Freeze,
         Clear,
         Room::Echoing,
         {{0, Swish(5000, 1500, 0.7), 0.2}, {0.03, Phrase(Glass, "E7 B6 G6 A6 E6 D6 B5", 0.065, 0.55)}}},
    };
}

// Openings build up to a chord: in ChestOpen the sixth plucked note starts at 0.1 + 5 * 0.045 =
// 0.325 seconds, just ahead of the bells at 0.4.
std::vector<Recipe> RewardRecipes() {
    return {
        {Sounds::StarCollect, Faint, Room::Dry, {{0, Bell(Pitch("G6"), 0.26)}, {0, Marimba(Pitch("G5"), 0.1), 0.5}}},
        {Sounds::Coin, Faint, Room::Dry, {{0, Glass(Pitch("G6"), 0.08), 0.7}, {0.04, Glass(Pitch("C7"), 0.22)}}},
        {Sounds::DiamondCollect, Faint, Room::Echoing, {{0, Phrase(Glass, "E6 A6 E7", 0.03, 0.28)}}},
        {Sounds::Heart, Soft, Room::Echoing, {{0, Blip(300, Pitch("C5"), 0.16)}, {0.1, Blip(440, Pitch("G5"), 0.3)}}},
        {Sounds::Reward, Clear, Room::Echoing, {{0, Phrase(Bell, "C5 G5 C6 E6", 0.08, 0.7)}, {0.3, Twinkle(), 0.25}}},
        {Sounds::Bonus,
         Clear,
         Room::Echoing,
         {{0, Blip(300, 90, 0.2)},
          {0, Burst(2200, 500, 0.22), 0.8},
          {0.03, Phrase(Wood, "A4 E4 C5", 0.04, 0.08), 0.5},
          {0.12, Jingle(), 0.4}}},
        {Sounds::HammerHit,
         Clear,
         Room::Dry,
         {{0, Blip(320, 110, 0.15)}, {0, Wood(Pitch("A4"), 0.1), 0.7}, {0, Burst(2000, 900, 0.05), 0.5}}},
        {Sounds::ChestOpen,
         Festive,
         Room::Echoing,
         {{0, Phrase(Wood, "C4 G4", 0.07, 0.1)},
          {0.1, Phrase(Pluck, "C4 E4 G4 C5 E5 G5", 0.045, 0.6), 0.6},
          {0.4, Phrase(Bell, "C6 E6 G6", 0.015, 0.9), 0.45},
          {0.5, Jingle(), 0.25}}},
        {Sounds::PackRewardOpen,
         Festive,
         Room::Echoing,
         {{0, Swish(400, 3200, 0.55), 0.25},
          {0, Phrase(Pluck, "G4 A4 C5 D5 E5 G5 A5", 0.06, 0.45), 0.6},
          {0.46, Phrase(Bell, "C5 G5 C6 E6", 0.015, 1), 0.5},
          {0.6, Twinkle(), 0.25}}},
        {Sounds::PiggyBankCollect, Faint, Room::Dry, {{0, Glass(Pitch("A6"), 0.14)}, {0.04, Wood(Pitch("E5"), 0.1)}}},
        {Sounds::PiggyBankDeny, Faint, Room::Dry, {{0, Wood(Pitch("A4"), 0.07)}, {0.02, Blip(400, Pitch("A3"), 0.15)}}},
        {Sounds::PinataHit,
         Soft,
         Room::Dry,
         {{0, Blip(240, 80, 0.16)}, {0, Burst(1600, 700, 0.09), 0.55}, {0.01, Swish(3000, 1800, 0.12), 0.2}}},
        {Sounds::PinataBreak,
         Festive,
         Room::Echoing,
         {{0, Blip(260, 70, 0.25)},
          {0, Burst(2600, 400, 0.35)},
          {0.05, Phrase(Wood, "E6 C6 G6 D6 A6 E6 B6 G6", 0.035, 0.05), 0.45},
          {0.12, Phrase(Pluck, "C5 E5 G5 C6", 0.05, 0.5), 0.5},
          {0.3, Jingle(), 0.35}}},
        {Sounds::WheelOfFortuneIndicator,
         Faint,
         Room::Dry,
         {{0, Wood(Pitch("E6"), 0.04)}, {0, Burst(2500, 2000, 0.02), 0.3}}},
    };
}

// The order matters: the reverb has to hear the whole mix, Trim then removes the part of its tail
// that is too quiet to hear, and Normalise comes last so that the level holds for the samples that
// are saved.
Clip Render(const Recipe& recipe) {
    Track track;
    for (const Layer& layer : recipe.layers) track.Add(layer.start, layer.voice, layer.gain);
    if (recipe.room == Room::Echoing) track.Reverb(0.45, 0.8);
    return {recipe.name, track.Trim().Normalise(recipe.level)};
}

/// A steady hiss or roar of one second: many overlapping swells of noise, each of a slightly different pitch.
Track Stream(double hertz) {
    // A swell lasts 4 / 12 of a second and a new one starts every 1 / 12, so four overlap once the
    // track is looped. Their envelopes, a quarter of a swell apart, add up to a constant, which
    // keeps the loudness steady.
    constexpr int Swells = 12;
    Track stream;
    // Adding i changes the seed of the noise as well as its pitch; equal swells would repeat the
    // same noise twelve times a second. The last three run past one second, up to 1.25, and rely
    // on OneSecondLoop to fold them back.
    for (int i = 0; i < Swells; ++i) stream.Add(double(i) / Swells, Swish(hertz + i, hertz * 1.1, 4.0 / Swells));
    return stream;
}

// Six strokes fill the second, a hiss followed 0.06 seconds later by a tap. The count is even, so
// the high and low taps still alternate where the loop starts over.
Track Rattle() {
    Track rattle;
    for (int i = 0; i < 6; ++i) {
        const bool upstroke = i % 2 == 0;
        rattle.Add(i / 6.0, Swish(2200 + i, 3000, 0.12), 0.2)
            .Add(i / 6.0 + 0.06, Wood(Pitch(upstroke ? "A6" : "E6"), 0.05));
    }
    return rattle;
}

Track Gurgle() {
    // Phrase takes a plain function pointer, so this lambda cannot capture anything. A bubble
    // rises an octave to its note: G4, at 392 Hz, starts from 196.
    const Instrument bubble = [](double hertz, double seconds) { return Blip(hertz / 2, hertz, seconds); };
    // Ten slots of 0.1 seconds make exactly one loop, rests included. Keep that product at 1 when
    // changing the notes.
    return Phrase(bubble, "G4 D5 - A4 E5 C5 - G5 A4 D5", 0.1, 0.14).Add(0, Stream(1100), 0.08);
}

// There is no Trim here, because shortening the track or fading its ends would leave a gap at the
// seam. Normalise only scales, so the length stays at one second.
Clip OneSecondLoop(const char* name, Track track) {
    return {name, track.Loop(1).Normalise(Faint)};
}

}  // namespace

std::vector<Clip> Effects() {
    std::vector<Clip> clips = {
        OneSecondLoop(Sounds::Spray, Stream(4200)),
        OneSecondLoop(Sounds::SprayShake, Rattle()),
        OneSecondLoop(Sounds::FlameThrower, Stream(220).Add(0, Stream(900), 0.35)),
        OneSecondLoop(Sounds::WaterCooler, Gurgle()),
    };
    // The functions share one signature, so the list holds pointers to them. A new group of
    // recipes is rendered only once it is named here.
    for (auto recipes : {InterfaceRecipes, TrayRecipes, LevelRecipes, BoosterRecipes, RewardRecipes}) {
        for (const Recipe& recipe : recipes()) clips.push_back(Render(recipe));
    }
    return clips;
}

}  // namespace tandix::synth
