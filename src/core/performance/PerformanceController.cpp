/*
 * Chooses one of two strategies by a flag in the configuration and serves it as the controller it
 * calls back. The choice is made 3.5 seconds after the start, and when remote configuration
 * arrives, whichever comes first; the first arrival of remote configuration settles it for good.
 * Until a strategy exists, frames and requests for figures pass it by.
 */
#include "core/performance/PerformanceController.h"

#include "core/ControllerManager.h"
#include "core/CoreSources.h"
#include "core/config/ConfigController.h"
#include "core/performance/AdvancePerformanceStrategy.h"
#include "core/performance/DefaultPerformanceStrategy.h"
#include "core/performance/DevicePerformanceData.h"
#include "core/support/SupportLogController.h"
#include "core/util/BoolText.h"
#include "platform/runtime/Log.h"

namespace tandix {
namespace {

/// How long the first choice of strategy waits for remote configuration.
constexpr float FirstChoiceDelay = 3.5f;

}  // namespace

void PerformanceController::OnStart() {
    _alerts.Initialization();
    Controllers().ConfigController->OnRemoteConfigFetched.Add(this, &PerformanceController::OnRemoteConfigFetched);
    After(FirstChoiceDelay, [this] {
        InitializePerformanceStrategy();
        _logController.Log("CurrentPerformanceLevel -> " + ToString(CurrentPerformanceLevel));
    });
}

void PerformanceController::OnUpdate() {
    if (_performanceStrategy) _performanceStrategy->OnUpdate();
}

void PerformanceController::OnRemoteConfigFetched() {
    InitializePerformanceStrategy();
    // Set after the call, since InitializePerformanceStrategy returns at once when the flag is up
    // and the fetched configuration would never be applied.
    _hasRemoteConfigFetched = true;
}

void PerformanceController::InitializePerformanceStrategy() {
    // If the fetch ends after 2 seconds, the timer at 3.5 seconds stops here and the strategy
    // keeps its running measurements.
    if (_hasRemoteConfigFetched) return;
    // The old strategy's tasks run on this component, so they are stopped before the strategy they
    // work on is replaced.
    if (_performanceStrategy) _performanceStrategy->OnLeave();

    // The interface is a private base, so the conversion must be made inside this class;
    // make_unique could not make it.
    IPerformanceController& controller = *this;
    const bool isAdvance = Controllers().ConfigController->DevicePerformanceData->IsEnabled;
    if (isAdvance) {
        _performanceStrategy = std::make_unique<AdvancePerformanceStrategy>(controller);
    } else {
        _performanceStrategy = std::make_unique<DefaultPerformanceStrategy>(controller);
    }
    _performanceStrategy->SetInitialPerformance();
    SupportLog(fmt::format("IsAdvancePerformanceStrategy {} || hasRemoteConfigFetched {}", BoolText(isAdvance),
                           BoolText(_hasRemoteConfigFetched)));
}

void PerformanceController::DisplayPerformance() const {
    if (_performanceStrategy) _performanceStrategy->DisplayStats();
    Log::Error("CurrentPerformanceLevel -> {}", ToString(CurrentPerformanceLevel));
}

void PerformanceController::SupportLog(const std::string& message) {
    Controllers().SupportLogController->Log(message, "PerformanceController");
}

void PerformanceController::AnalyticsLog() {
    const ControllerManager* registry = ControllerManager::Instance();
    if (!registry || !registry->ConfigController || !registry->AnalyticsController) return;
    // At Medium the logged name is "qualityMedium".
    GroundSources().performanceLog("quality" + ToString(CurrentPerformanceLevel));
}

}  // namespace tandix
