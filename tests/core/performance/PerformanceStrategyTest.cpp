#include <gmock/gmock.h>

#include "core/performance/AdvancePerformanceStrategy.h"
#include "core/performance/DefaultPerformanceStrategy.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

using enum PerformanceLevel;
using testing::ElementsAre;

class PerformanceStrategyTest : public EngineTest, public IPerformanceController {
protected:
    void SupportLog(const std::string&) override {}
    void AnalyticsLog() override { reported.push_back(level); }
    void PerformanceAlert(PerformanceLevel) override { ++alerts; }
    void SetPerformanceType(PerformanceLevel newLevel) override { level = newLevel; }
    TaskHandle Start_Coroutine(Task task) override { return runner.Run(std::move(task)); }
    void Stop_Coroutine(TaskHandle handle) override { handle.Stop(); }
    void OnPerformanceLevelUpdated(PerformanceLevel) override {}

    void RunAt(int fps, int seconds, BasePerformanceStrategy& strategy) {
        for (int frame = 0; frame < fps * seconds; ++frame) {
            engine->Step(1.0f / static_cast<float>(fps));
            strategy.OnUpdate();
        }
    }

    Object runner;
    PerformanceLevel level = Unknown;
    std::vector<PerformanceLevel> reported;
    int alerts = 0;
};

TEST_F(PerformanceStrategyTest, TheDefaultStrategyStepsDownOneTierAWindowAndRemembers) {
    DefaultPerformanceStrategy strategy(*this);
    strategy.SetInitialPerformance();
    RunAt(41, 16, strategy);
    EXPECT_EQ(level, High);
    RunAt(15, 40, strategy);
    EXPECT_THAT(reported, ElementsAre(Medium, Low));
    EXPECT_EQ(alerts, 0);

    DefaultPerformanceStrategy nextLaunch(*this);
    nextLaunch.SetInitialPerformance();
    RunAt(60, 30, nextLaunch);
    EXPECT_EQ(level, Low);
}

TEST_F(PerformanceStrategyTest, TheFirstTierComesFromTheHardware) {
    const auto iphone = [](const char* model) { return DeviceInfo{.platform = DevicePlatform::IOS, .model = model}; };
    const std::pair<DeviceInfo, PerformanceLevel> cases[] = {
        {{}, High},
        {{.dpi = 299}, Medium},
        {{.memoryMb = 1000, .dpi = 299}, High},
        {iphone("iPhone13Pro"), High},
        {iphone("iPhone13"), Medium},
        {iphone("iPhoneXR"), Low},
        {iphone("iPod"), High},
    };
    for (const auto& [device, expected] : cases) {
        EXPECT_EQ(AdvancePerformanceStrategy::GetInitialPerformanceLevel(device), expected) << device.model;
    }
}

TEST_F(PerformanceStrategyTest, TheAdvanceStrategyFollowsTheFrameRateDownOnly) {
    Device::Info().platform = DevicePlatform::IOS;  // so that this machine's free disk does not count
    AdvancePerformanceStrategy strategy(*this);
    strategy.SetInitialPerformance();
    for (const int fps : {45, 44, 44, 60, 25, 60}) RunAt(fps, 16, strategy);
    strategy.SetPerformanceType(High);
    EXPECT_THAT(reported, ElementsAre(High, Medium, Low));
    EXPECT_EQ(alerts, 3);
}

TEST_F(PerformanceStrategyTest, AStrategyThatIsLeftOrGoneWatchesNoMore) {
    Device::Info().platform = DevicePlatform::IOS;
    AdvancePerformanceStrategy left(*this);
    left.SetInitialPerformance();
    left.OnLeave();
    {
        DefaultPerformanceStrategy gone(*this);
        gone.SetInitialPerformance();
    }
    RunAt(15, 30, left);
    EXPECT_THAT(reported, ElementsAre(High));
    EXPECT_EQ(level, High);
}

TEST_F(PerformanceStrategyTest, AHotOrDrainedBatteryLowersTheTier) {
    const std::tuple<DevicePlatform, BatteryState, PerformanceLevel> cases[] = {
        {DevicePlatform::Android, {.level = 0.9f, .temperature = 41}, VeryLow},
        {DevicePlatform::Android, {.level = 0.9f, .temperature = 40}, High},
        {DevicePlatform::Android, {.level = 0.9f}, High},
        {DevicePlatform::IOS, {.level = 0.15f}, Low},
        {DevicePlatform::IOS, {.level = -1}, High},
    };
    for (const auto& [platform, battery, expected] : cases) {
        Device::Info().platform = platform;
        Device::SimulateBattery(battery);
        AdvancePerformanceStrategy strategy(*this);
        strategy.SetInitialPerformance();
        EXPECT_EQ(level, expected);
    }
}

}  // namespace
}  // namespace tandix
