#pragma once

#include "analytics/publisher/WexaModule.h"

namespace tandix {

struct WexaIssuesSettings : IWexaSettingsInfo {
    std::string SdkKey;
};

/// The settings behind the publisher's list of integration problems.
class WexaIssuesProvider : public WexaSettingsProvider<WexaIssuesSettings> {
public:
    std::string Name() const override { return "Detected Issues"; }
};

}  // namespace tandix
