/*
 * Judges the game's frame rate in windows of ten seconds and lowers the tier by one step when a
 * window's mean is too low. OnUpdate adds frames to the running figures, while the TestPerformance
 * task clears them, sleeps and then reads them, so the two share the counters. The tier is stored
 * after a judgement and is where SetInitialPerformance starts next time.
 */
#include "core/performance/DefaultPerformanceStrategy.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Time.h"
#include "platform/storage/Prefs.h"

namespace tandix {
namespace {

constexpr const char* UserPerformanceLevelKey = "UserPerformanceLevel";
constexpr float StartDelay = 5;
constexpr float WindowSeconds = 10;
constexpr int CriticalFps = 24;

// A tier is kept only while the mean frame rate is above these.
constexpr float FpsForHigh = 40;
constexpr float FpsForMedium = 20;

}  // namespace

void DefaultPerformanceStrategy::SetInitialPerformance() {
    const int stored = Prefs::GetInt(UserPerformanceLevelKey, static_cast<int>(PerformanceLevel::High));
    SetLevel(static_cast<PerformanceLevel>(stored));
    _testPerformance = _controller.Start_Coroutine(TestPerformance());
}

void DefaultPerformanceStrategy::DisplayStats() const {
    Log::Error("Average FPS: {}, critical frames: {}", AvarageFPS, CriticalFpsCount);
}

void DefaultPerformanceStrategy::OnUpdate() {
    // A delta of zero has no rate and would divide by zero below.
    if (Time::RealDelta() <= 0) return;
    const int rate = RoundToInt(1 / Time::RealDelta());
    const auto count = static_cast<float>(_fpsCount++);
    // The mean is updated without keeping the samples: a mean of 30 over 2 frames and a new frame
    // at 60 give (30 * 2 + 60) / 3 = 40.
    AvarageFPS = (AvarageFPS * count + static_cast<float>(rate)) / (count + 1);
    if (rate <= CriticalFps) ++CriticalFpsCount;
}

// Every window starts afresh and is judged at its end; a tier below Medium ends the test at its next judgement.
Task DefaultPerformanceStrategy::TestPerformance() {
    using enum PerformanceLevel;
    co_await Seconds(StartDelay);
    while (true) {
        _fpsCount = 0;
        AvarageFPS = 0;
        CriticalFpsCount = 0;
        co_await Seconds(WindowSeconds);

        if (CurrentPerformance != High && CurrentPerformance != Medium) co_return;
        const bool isHigh = CurrentPerformance == High;
        // The limits themselves count as too slow: at High a mean of exactly 40 drops to Medium,
        // and the next window then has to stay above 20.
        if (AvarageFPS <= (isHigh ? FpsForHigh : FpsForMedium)) {
            SetLevel(isHigh ? Medium : Low);
            _controller.AnalyticsLog();
        }
        Prefs::SetInt(UserPerformanceLevelKey, static_cast<int>(CurrentPerformance));
    }
}

}  // namespace tandix
