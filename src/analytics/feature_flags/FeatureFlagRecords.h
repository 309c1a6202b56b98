/*
 * Holds the player attributes sent to the flag service and the flags kept from its answer, with
 * each record naming its JSON keys in Fields.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/json/Json.h"

namespace tandix {

/// What the service is told about the player. A missing value is sent as null.
struct FeatureFlagAttributes {
    std::string id;
    std::string version;
    std::optional<std::string> country;
    std::optional<std::string> region;
    std::string platform;
    std::optional<std::string> firstInstallVersion;
    std::string firstInstallDate;
    std::optional<std::string> network;
    std::optional<std::string> campaign;

    // These keys go into the request body, so a changed name changes what the service receives.
    void Fields(json::Fields& f) {
        f("id", id)("version", version)("country", country)("region", region)("platform", platform);
        f("firstInstallVersion", firstInstallVersion)("firstInstallDate", firstInstallDate);
        f("network", network)("campaign", campaign);
    }
};

// Its JSON form is that of the local cache, not of the service, whose answer ReadFeature converts.
// Renamed keys would no longer match a cache written by an earlier run.
struct FeatureFlag {
    struct Experiment {
        bool IsInExperiment = false;
        std::string ExperimentName;
        std::string VariationName;

        void Fields(json::Fields& f) {
            f("IsInExperiment", IsInExperiment)("ExperimentName", ExperimentName)("VariationName", VariationName);
        }
    };

    Experiment ExperimentInfo;
    std::string RawString;  // the value as JSON text

    void Fields(json::Fields& f) { f("ExperimentInfo", ExperimentInfo)("RawString", RawString); }
};

struct FeatureFlagData {
    std::map<std::string, FeatureFlag> Features;

    void Fields(json::Fields& f) { f("Features", Features); }
};

}  // namespace tandix
