#pragma once

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>

#include "platform/runtime/Component.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Scenes.h"

namespace tandix {

/// Monday, 5 January 2026, noon UTC: when every test and journey begins.
inline constexpr int64_t TestEpoch = 1767614400;

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "tandix-XXXXXX";
        _path = mkdtemp(pattern.data());
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(_path); }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// A bare engine without the game, on a virtual clock and an empty data folder.
class EngineTest : public testing::Test {
protected:
    EngineTest() { RestartEngine(); }

    /// A new engine on the same data folder.
    void RestartEngine() {
        engine.reset();
        engine.emplace(EngineConfig{.dataFolder = folder.Path(), .virtualNow = TestEpoch, .timeZone = "UTC"});
    }

    void StepFrames(int count = 1) {
        for (int i = 0; i < count; ++i) engine->Step(1.0f / 60);
    }
    void StepSeconds(float seconds) { StepFrames(RoundToInt(seconds * 60)); }

    TemporaryFolder folder;
    std::optional<Engine> engine;
};

}  // namespace tandix
