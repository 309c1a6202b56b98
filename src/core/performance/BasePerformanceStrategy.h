#pragma once

#include "core/performance/PerformanceLevel.h"
#include "platform/runtime/Task.h"

namespace tandix {

/// What a strategy may ask of its controller.
class IPerformanceController {
public:
    virtual ~IPerformanceController() = default;

    virtual void SupportLog(const std::string& message) = 0;
    /// Reports the current level.
    virtual void AnalyticsLog() = 0;
    /// Tells the subscribers the level, which the strategy has just made the controller's own.
    virtual void PerformanceAlert(PerformanceLevel level) = 0;
    virtual void SetPerformanceType(PerformanceLevel level) = 0;
    /// Strategies run their tasks on the controller; a task ends with the controller at the latest.
    virtual TaskHandle Start_Coroutine(Task task) = 0;
    /// An empty or finished handle is ignored.
    virtual void Stop_Coroutine(TaskHandle handle) = 0;
    /// Raises the controller's event of that name.
    virtual void OnPerformanceLevelUpdated(PerformanceLevel level) = 0;
};

/// A way of choosing the device's tier. The tasks that watch the device run on the controller, and OnLeave stops them.
class BasePerformanceStrategy {
public:
    explicit BasePerformanceStrategy(IPerformanceController& controller) : _controller(controller) {}
    virtual ~BasePerformanceStrategy() = default;

    PerformanceLevel CurrentPerformance = PerformanceLevel::High;

    virtual void SetInitialPerformance() { SetLevel(PerformanceLevel::High); }
    virtual void OnLeave() {}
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
