/*
 * Turns the game's flat settings into typed records and finds a record by its type. The records
 * are read once, when the global service is constructed, so a later change of the settings does
 * not reach them. Callers get shared pointers to the same objects, not copies.
 */
#include "analytics/publisher/WexaSettingsService.h"

#include "analytics/feature_flags/WexaGrowthBookSettings.h"
#include "analytics/publisher/WexaAdsModule.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"
#include "platform/storage/Settings.h"

namespace tandix {
namespace {

std::shared_ptr<WexaAdsSettings> ReadAdsSettings() {
    auto ads = std::make_shared<WexaAdsSettings>();
    ads->Enabled = Settings::GetBool("adsEnabled");
    ads->SdkKey = Settings::GetString("adSdkKey");
    ads->InterstitialAdUnit = Settings::GetString("interstitialAdUnit");
    ads->RewardedAdUnit = Settings::GetString("rewardedAdUnit");
    ads->BannerAdUnit = Settings::GetString("bannerAdUnit");
    return ads;
}

std::shared_ptr<WexaGrowthBookSettings> ReadFeatureFlagSettings() {
    auto flags = std::make_shared<WexaGrowthBookSettings>();
    flags->EnableInitialization = Settings::GetBool("featureFlagsEnabled");
    flags->ClientKey = Settings::GetString("featureFlagClientKey");
    flags->ThreeLetterGameCode = Settings::GetString("publisherGameCode");
    return flags;
}

}  // namespace

WexaSettingsService::WexaSettingsService() {
    _records.push_back(ReadAdsSettings());
    // Without a client key there is no feature flag record at all, so `Find` gives null and the
    // core leaves the module's defaults in place. `EnableInitialization` has no say here: a record
    // with it off is still stored.
    if (auto flags = ReadFeatureFlagSettings(); !flags->ClientKey.empty()) _records.push_back(std::move(flags));
}

std::shared_ptr<IWexaSettingsInfo> WexaSettingsService::Find(const std::type_info& type) {
    for (const auto& record : Global<WexaSettingsService>()._records) {
        const IWexaSettingsInfo& candidate = *record;
        // On a reference to a polymorphic class, typeid gives the object's real type. The match is
        // exact, so a base class finds nothing, and this is what lets `GetSettings` cast
        // statically.
        if (typeid(candidate) == type) return record;
    }
    return nullptr;
}

std::shared_ptr<IWexaSettingsInfo> WexaSettingsService::Require(const std::type_info& type) {
    auto record = Find(type);
    // The core calls `Find` instead, since for it a module without a record is no error.
    if (!record) Log::Error("Wexa Settings Service: Failed to find settings for type {}", TypeName(type));
    return record;
}

}  // namespace tandix
