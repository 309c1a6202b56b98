#pragma once

#include "platform/json/Json.h"
#include "platform/runtime/Callback.h"

namespace tandix {

struct WhoAmIData {
    struct Location {
        std::string countryCode;
        std::string regionCode;

        void Fields(json::Fields& f) { f("countryCode", countryCode)("regionCode", regionCode); }
    };

    struct AttributionInfo {
        std::string network;
        std::string campaign;

        void Fields(json::Fields& f) { f("network", network)("campaign", campaign); }
    };

    std::optional<Location> location;
    std::optional<AttributionInfo> attribution;

    void Fields(json::Fields& f) { f("location", location)("attribution", attribution); }
};

/// Who the player is to the publisher. What it has learnt is kept from run to run.
class WhoAmIService : public Object {
public:
    static void GetPersistentIdAsync(Callback<const std::string&> onComplete);
    static void GetDataAsync(bool useCache, Callback<const WhoAmIData&> onComplete);
    static std::string GetPlatform() { return "android"; }

    /// Asks the attribution SDK, which must be ready, where the player came from.
    static void RefreshAttribution();
};

}  // namespace tandix
