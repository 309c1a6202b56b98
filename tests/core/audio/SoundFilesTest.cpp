/*
 * Reads each sound file of the game's assets and checks its samples for loudness, headroom and
 * quiet ends. The raw bytes are turned into floats first, and every check works on those.
 */
#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>
#include <span>
#include <sstream>

#include "core/audio/Sounds.h"
#include "platform/runtime/Application.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

namespace fs = std::filesystem;

/// The samples, from -1 to 1, of a mono 16-bit file with the plain header that tools/sound writes.
std::vector<float> ReadSamples(const fs::path& file) {
    constexpr size_t HeaderBytes = 44;
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    const std::string bytes = content.str();

    std::vector<float> samples;
    // A file no longer than the header gives no samples, and an odd last byte is ignored.
    for (size_t at = HeaderBytes; at + 1 < bytes.size(); at += 2) {
        int16_t sample = 0;
        std::memcpy(&sample, &bytes[at], sizeof sample);
        // Dividing by 32768 maps the lowest sample to exactly -1 and the highest to just under 1.
        samples.push_back(sample / 32768.0f);
    }
    return samples;
}

// The larger distance from zero on either side. `samples` must not be empty, as `minmax` needs an
// element.
float Peak(std::span<const float> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

using SoundFilesTest = EngineTest;

TEST_F(SoundFilesTest, AreAudibleWithoutClippingOrClicks) {
    const std::set<std::string> loops = {Sounds::Music, Sounds::Spray, Sounds::SprayShake, Sounds::FlameThrower,
                                         Sounds::WaterCooler};
    for (const auto& file : fs::directory_iterator(fs::path(Application::AssetFolder()) / "sounds")) {
        SCOPED_TRACE(file.path().filename());
        const std::vector<float> samples = ReadSamples(file);
        // An assertion, not an expectation: `front`, `back` and `last(40)` below need that many
        // samples.
        ASSERT_GT(samples.size(), 100u);

        EXPECT_GT(Peak(samples), 0.05f);
        EXPECT_LT(Peak(samples), 0.7f) << "no headroom for overlapping sounds";
        // Both ends near zero also means that a loop meets its own start.
        EXPECT_NEAR(samples.front(), 0, 0.005f);
        EXPECT_NEAR(samples.back(), 0, 0.005f);
        if (!loops.contains(file.path().stem())) {
            EXPECT_LT(Peak(std::span(samples).last(40)), 0.005f) << "cut off while still ringing";
        }
    }
}

}  // namespace
}  // namespace tandix
