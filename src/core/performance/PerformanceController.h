#pragma once

#include <memory>

#include "core/log/ZundLogController.h"
#include "core/performance/BasePerformanceStrategy.h"
#include "core/performance/PerformanceAlertConttroller.h"
#include "platform/runtime/Component.h"

namespace tandix {

/// Owns the device's performance tier and leaves the decisions to the strategy that remote configuration selects.
class PerformanceController : public Component, private IPerformanceController {
public:
    PerformanceLevel CurrentPerformanceLevel = PerformanceLevel::High;
    Event<PerformanceLevel> PerformanceLevelUpdated;

    void SubscribeIt(IPerformanceAlert* subscriber) { _alerts.SubscribeIt(subscriber); }
    void UnSubscribeIt(IPerformanceAlert* subscriber) { _alerts.UnSubscribeIt(subscriber); }
    /// Writes the strategy's figures and the tier to the error log, for the debug page.
    void DisplayPerformance() const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnRemoteConfigFetched();
    void InitializePerformanceStrategy();

    void SupportLog(const std::string& message) override;
    void AnalyticsLog() override;
    void PerformanceAlert(PerformanceLevel level) override { _alerts.PerformanceAlert(level); }
    void SetPerformanceType(PerformanceLevel level) override { CurrentPerformanceLevel = level; }
    TaskHandle Start_Coroutine(Task task) override { return Run(std::move(task)); }
    void Stop_Coroutine(TaskHandle handle) override { handle.Stop(); }
    void OnPerformanceLevelUpdated(PerformanceLevel level) override { PerformanceLevelUpdated.Raise(level); }

    PerformanceAlertConttroller _alerts;
    std::unique_ptr<BasePerformanceStrategy> _performanceStrategy;
    bool _hasRemoteConfigFetched = false;
    ZundLogController _logController{ZundLogLevels::Log, "PerformanceController"};
};

}  // namespace tandix
