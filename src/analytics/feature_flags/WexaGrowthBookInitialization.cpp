/*
 * Starts the feature-flag fetch as a core module, provided that its settings have
 * EnableInitialization switched on.
 */
#include "analytics/feature_flags/WexaGrowthBookInitialization.h"

#include "analytics/feature_flags/FeatureFlagController.h"

namespace tandix {

Task WexaGrowthBookInitialization::Initialize() {
    if (_settings->EnableInitialization) FeatureFlagController::Instance().FetchFeatureFlags();
    co_return;
}

}  // namespace tandix
