/*
 * Picks a starting quality level from the device's data, then lowers it when the device or the
 * frame rate shows strain. SetInitialPerformance forces the first level and starts two coroutines,
 * one watching battery, heat, processor and disk, the other measuring frames. Both pass their
 * findings to SetPerformanceType, which filters out repeats and unsupported upgrades before it
 * informs the controller. Each loop ends by itself at Low or VeryLow, and OnLeave stops both.
 */
#include "core/performance/AdvancePerformanceStrategy.h"

#include <algorithm>

#include "platform/device/Device.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Time.h"
#include "platform/storage/Files.h"

namespace tandix {
namespace {

using enum PerformanceLevel;

constexpr int HighFPS = 45;
constexpr int MediumFPS = 26;
constexpr int LowFPS = 17;
constexpr float MonitorPause = 10;
constexpr float FpsCheckInterval = 5;
// A longer frame counts as this much, so one 3-second hitch adds only 0.1 s to the measurement.
constexpr float LongestCountedFrame = 0.1f;

constexpr float MediumDensityThreshold = 300;
constexpr float LowBatteryLevel = 0.2f;
constexpr float HotBatteryCelsius = 40;
constexpr int SlowProcessorMhz = 1500;
constexpr int64_t LowDiskBytes = int64_t{2} << 30;

bool IsLowest(PerformanceLevel level) {
    return level == Low || level == VeryLow;
}

/// High is also the answer for a device that cannot be placed, so only the middle class has to be recognised.
PerformanceLevel GetPerformanceTypeAndroidDevice(const DeviceInfo& device) {
    // All six conditions must hold. The density limit is exclusive, so a device at exactly 300 dpi
    // is High.
    const bool isMedium = device.memoryMb >= 2000 && device.processorCount >= 2 && device.graphicsMemoryMb >= 1000 &&
                          device.apiLevel >= 23 && device.processorFrequencyMhz >= 1000 &&
                          device.dpi < MediumDensityThreshold;
    return isMedium ? Medium : High;
}

PerformanceLevel GetPerformanceTypeIosDevice(const DeviceInfo& device) {
    const std::string model = text::ToLower(device.model);
    const auto isOneOf = [&](std::initializer_list<const char*> names) {
        return std::ranges::any_of(names, [&](const char* name) { return text::Contains(model, name); });
    };
    // Names match as substrings and the order matters: "iphone13pro" also contains "iphone13" and
    // would end up Medium if that list came first.
    if (isOneOf({"iphone16", "iphone15", "iphone14", "iphone13pro", "ipadair5"})) return High;
    if (isOneOf({"ipadpro"}) && isOneOf({"5th"})) return High;
    if (isOneOf({"iphone13", "iphone12pro", "iphone12", "ipadair4", "ipadair3", "ipad8", "ipadmini6"})) return Medium;
    if (isOneOf({"iphonese2", "iphonese3", "iphone11", "iphonexr", "ipad7", "ipadmini5"})) return Low;
    return High;
}

}  // namespace

PerformanceLevel AdvancePerformanceStrategy::GetInitialPerformanceLevel(const DeviceInfo& device) {
    return device.platform == DevicePlatform::IOS ? GetPerformanceTypeIosDevice(device)
                                                  : GetPerformanceTypeAndroidDevice(device);
}

void AdvancePerformanceStrategy::SetInitialPerformance() {
    // Forced, so that the level is applied and reported even if it equals the current one.
    SetPerformanceType(GetInitialPerformanceLevel(Device::Info()), true);
    _healthMonitoring = _controller.Start_Coroutine(MonitorDeviceConditions());
    _fpsMonitoring = _controller.Start_Coroutine(MonitorFrameRate());
}

void AdvancePerformanceStrategy::OnLeave() {
    _controller.Stop_Coroutine(_healthMonitoring);
    _controller.Stop_Coroutine(_fpsMonitoring);
}

void AdvancePerformanceStrategy::DisplayStats() const {
    const DeviceInfo& device = Device::Info();
    const BatteryState battery = Device::Battery();
    const std::string temperature = battery.temperature ? fmt::format("{}", *battery.temperature) : "none";
    Log::Error("FPS: {}, API level: {}, density: {}, battery: {}, temperature: {}", fps, device.apiLevel, device.dpi,
               battery.level, temperature);
}

void AdvancePerformanceStrategy::SetPerformanceType(PerformanceLevel level, bool forced) {
    if (!forced) {
        if (level == CurrentPerformance) return;
        const int rank = GetPerformanceRank(level);
        const bool isUpgrade = rank > GetPerformanceRank(CurrentPerformance);
        // An upgrade needs the device check to reach the wanted rank. Going from Low to Medium on
        // an unstrained device, the check answers the current Low, so the request is dropped.
        if (isUpgrade && GetPerformanceRank(GetPreformanceBasedOnDevice()) < rank) return;
    }
    SetLevel(level);
    _controller.PerformanceAlert(level);
    _controller.AnalyticsLog();
}

void AdvancePerformanceStrategy::AdjustPerformanceBasedOnFPS(int rate) {
    if (rate >= HighFPS) return;
    // A rate of 30 affords Medium, 20 Low and 12 VeryLow. The rank test below lets this only lower
    // the level, never raise it.
    const PerformanceLevel affordable = rate >= MediumFPS ? Medium : rate >= LowFPS ? Low : VeryLow;
    if (GetPerformanceRank(affordable) < GetPerformanceRank(CurrentPerformance)) SetPerformanceType(affordable);
}

PerformanceLevel AdvancePerformanceStrategy::GetPreformanceBasedOnDevice() {
    const BatteryState battery = Device::Battery();
    if (Device::IsAndroid()) {
        const int frequency = Device::Info().processorFrequencyMhz;
        if (GetAvailableDiskSpace() < LowDiskBytes || frequency < SlowProcessorMhz) return VeryLow;
        if (battery.temperature && *battery.temperature > HotBatteryCelsius) return VeryLow;
    }
    // A negative battery level is ignored. Without strain the current level comes back, which
    // SetPerformanceType treats as no change.
    return battery.level >= 0 && battery.level < LowBatteryLevel ? Low : CurrentPerformance;
}

int64_t AdvancePerformanceStrategy::GetAvailableDiskSpace() {
    if (const auto bytes = Files::FreeSpace(Application::DataFolder())) return *bytes;
    const std::string line =
        "PerformanceOptimization ----- Error getting available disk space: no file-system statistics";
    Log::Write(LogType::Warning, line);
    _controller.SupportLog(line);
    // Zero is below LowDiskBytes, so on Android a failed reading leads to VeryLow.
    return 0;
}

Task AdvancePerformanceStrategy::MonitorDeviceConditions() {
    PerformanceLevel level;
    do {
        level = GetPreformanceBasedOnDevice();
        if (level != Unknown) SetPerformanceType(level);
        co_await Seconds(MonitorPause);
    } while (!IsLowest(level));
}

Task AdvancePerformanceStrategy::MonitorFrameRate() {
    while (!IsLowest(CurrentPerformance)) {
        co_await Seconds(MonitorPause);
        float frames = 0;
        float seconds = 0;
        // Counts frames until 5 counted seconds are full: 150 frames of 1/30 s give about 30.
        // Since a frame counts for at most 0.1 s, the result does not fall below about 10.
        for (; seconds < FpsCheckInterval; ++frames) {
            seconds += std::min(Time::RealDelta(), LongestCountedFrame);
            co_await NextFrame();
        }
        fps = RoundToInt(frames / seconds);
        AdjustPerformanceBasedOnFPS(fps);
    }
}

}  // namespace tandix
