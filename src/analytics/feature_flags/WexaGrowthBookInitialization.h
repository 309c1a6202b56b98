#pragma once

#include "analytics/feature_flags/WexaGrowthBookSettings.h"

namespace tandix {

/// The core module that sets the feature-flag fetch going, without waiting for it.
class WexaGrowthBookInitialization : public IWexaModule, public WexaSettingsProvider<WexaGrowthBookSettings> {
public:
    std::string Name() const override { return "GrowthBook"; }
    int Priority() const override { return 1; }
    Task Initialize() override;
};

}  // namespace tandix
