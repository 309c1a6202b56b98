#pragma once

#include "core/performance/BasePerformanceStrategy.h"
#include "platform/runtime/Task.h"

namespace tandix {

/// Starts from the tier remembered on the device and steps down, for good, while the frame rate falls short.
class DefaultPerformanceStrategy : public BasePerformanceStrategy {
public:
    using BasePerformanceStrategy::BasePerformanceStrategy;
    ~DefaultPerformanceStrategy() override { _testPerformance.Stop(); }

    // Of the window being measured.
    float AvarageFPS = 0;
    int CriticalFpsCount = 0;

    void SetInitialPerformance() override;
    void DisplayStats() const override;
    void OnUpdate() override;
    void OnLeave() override { _controller.Stop_Coroutine(_testPerformance); }

private:
    Task TestPerformance();

    int _fpsCount = 0;
    TaskHandle _testPerformance;
};

}  // namespace tandix
