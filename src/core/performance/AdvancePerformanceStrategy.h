#pragma once

#include "core/performance/BasePerformanceStrategy.h"
#include "platform/runtime/Task.h"

namespace tandix {

struct DeviceInfo;

/// Takes a first tier from the hardware, then lowers it as the frame rate or the device's condition gets worse.
class AdvancePerformanceStrategy : public BasePerformanceStrategy {
public:
    using BasePerformanceStrategy::BasePerformanceStrategy;
    ~AdvancePerformanceStrategy() override {
        _healthMonitoring.Stop();
        _fpsMonitoring.Stop();
    }

    void SetInitialPerformance() override;
    void DisplayStats() const override;
    void OnLeave() override;

    static PerformanceLevel GetInitialPerformanceLevel(const DeviceInfo& device);
    /// Unless `forced`, a better tier is taken only when the device's condition allows it.
    void SetPerformanceType(PerformanceLevel level, bool forced = false);
    void AdjustPerformanceBasedOnFPS(int rate);

private:
    /// The current tier, or the one that battery, disk and processor call for.
    PerformanceLevel GetPreformanceBasedOnDevice();
    int64_t GetAvailableDiskSpace();
    Task MonitorDeviceConditions();
    Task MonitorFrameRate();

    int fps = 0;  // as last measured
    TaskHandle _healthMonitoring;
    TaskHandle _fpsMonitoring;
};

}  // namespace tandix
