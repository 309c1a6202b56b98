#pragma once

#include "analytics/publisher/WexaModule.h"

namespace tandix {

struct WexaGrowthBookSettings : IWexaSettingsInfo {
    bool EnableInitialization = false;  // fetch when the core starts the module
    std::string ClientKey;
    std::string ThreeLetterGameCode;
    bool CacheFeatures = true;
    int FetchTimeoutSeconds = 10;
};

}  // namespace tandix
