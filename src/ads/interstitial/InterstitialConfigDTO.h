/*
 * Holds the values that decide when interstitials may show and which ad-removal products go with
 * them. The JSON layer fills the types through their Fields methods. The placement list gives the
 * rules of each place and the cooldown set gives the spacing between ads. InterstitialController
 * builds the model type in code from the bandit's picks, and its numbers then stand in for the
 * unlock level and the global spacing.
 */
#pragma once

#include "platform/json/Json.h"

#include <string>
#include <vector>

namespace tandix {

struct InterstitialPlacementConfig {
    std::string placementType;
    bool enabled = false;
    // The lowest player level that passes: with 3 here, level 2 is refused and level 3 is
    // accepted.
    int unlockLevel = 0;
    // Adds the shared wait to the local one and does not replace it; with both in use, both must
    // have passed.
    bool useGlobalCooldown = false;
    int localCooldown = 0;  // seconds

    void Fields(json::Fields& f) {
        f("placementType", placementType)("enabled", enabled)("unlockLevel", unlockLevel);
        f("useGlobalCooldown", useGlobalCooldown)("localCooldown", localCooldown);
    }
};

struct InterstitialConfigDTO {
    std::optional<std::vector<InterstitialPlacementConfig>> placements;  // when present, replaces the built-in table
    std::string experimentName;
    std::string variantName;
    bool useModel = false;              // ask the bandit
    bool useModelIntervention = false;  // its answer overrides the rules
    std::string removeAdsOverrideProductString;
    std::string removeAdsOfferOverrideProductString;
    int removeAdsOfferOverrideGoldAmount = 0;

    /// The summary attached to every analytics event.
    json::Value GetAdditionalData() const;

    void Fields(json::Fields& f) {
        f("placements", placements)("experimentName", experimentName)("variantName", variantName);
        f("useModel", useModel)("useModelIntervention", useModelIntervention);
        f("removeAdsOverrideProductString", removeAdsOverrideProductString);
        f("removeAdsOfferOverrideProductString", removeAdsOfferOverrideProductString);
        f("removeAdsOfferOverrideGoldAmount", removeAdsOfferOverrideGoldAmount);
    }
};

/// Seconds between interstitials.
struct InterstitialCooldownsDTO {
    // Used until the controller has counted an interstitial. The second value applies after one,
    // and the last value from two onwards.
    int firstCooldown = 60;
    int secondCooldown = 60;
    int remainingCooldown = 60;

    void Fields(json::Fields& f) {
        f("firstCooldown", firstCooldown)("secondCooldown", secondCooldown)("remainingCooldown", remainingCooldown);
    }
};

/// The bandit's override of the interstitial rules.
struct InterstitialPlacementModelConfig {
    // This and the unlock levels below are 0 when the bandit made no such pick, which means no
    // shared wait and no level limit.
    int interFrequency = 0;  // seconds
    int regularInterUnlockLevel = 0;
    int eyeBreakInterUnlockLevel = 0;
    std::string removeAdsProductId;
    std::string removeAdsOfferProductId;
    int removeAdsOfferGoldAmount = 0;

    void Fields(json::Fields& f) {
        f("interFrequency", interFrequency)("regularInterUnlockLevel", regularInterUnlockLevel);
        f("eyeBreakInterUnlockLevel", eyeBreakInterUnlockLevel)("removeAdsProductId", removeAdsProductId);
        f("removeAdsOfferProductId", removeAdsOfferProductId)("removeAdsOfferGoldAmount", removeAdsOfferGoldAmount);
    }
};

}  // namespace tandix
