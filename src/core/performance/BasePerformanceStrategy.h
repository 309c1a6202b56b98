#pragma once

#include "core/performance/PerformanceLevel.h"

namespace tandix {

/// What a strategy may ask of its controller.
class IPerformanceController {
public:
    virtual ~IPerformanceController() = default;

    virtual void SupportLog(const std::string& message) = 0;
    /// Reports the current level.
    virtual void AnalyticsLog() = 0;
    /// Tells the subscribers the current level.
    virtual void PerformanceAlert() = 0;
    virtual void SetPerformanceType(PerformanceLevel level) = 0;
};

/// A way of choosing the device's tier. It owns the tasks that watch the device.
class BasePerformanceStrategy : public Object {
public:
    explicit BasePerformanceStrategy(IPerformanceController& controller) : _controller(controller) {}

    PerformanceLevel CurrentPerformance = PerformanceLevel::High;

    virtual void SetInitialPerformance() { SetLevel(PerformanceLevel::High); }
    virtual void OnLeave() { StopAllTasks(); }
    virtual void DisplayStats() const {}
    /// Every frame.
    virtual void OnUpdate() {}

protected:
    void SetLevel(PerformanceLevel level) {
        CurrentPerformance = level;
        _controller.SetPerformanceType(level);
    }

    IPerformanceController& _controller;
};

}  // namespace tandix
