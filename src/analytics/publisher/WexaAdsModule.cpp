/*
 * Starts the mediation SDK if the settings enable ads, and creates the two full-screen slots once
 * it is ready.
 */
#include "analytics/publisher/WexaAdsModule.h"

#include "platform/runtime/Global.h"

namespace tandix {

Task WexaAdsModule::Initialize() {
    if (!_settings->Enabled) co_return;
    // Means only that the start was requested; the slots are still null until OnSdkInitialized.
    _isInitialized = true;
    // Registered before Initialize, so the callback is in place however soon the SDK finishes.
    Service<AdMediation>().WhenInitialized({this, &WexaAdsModule::OnSdkInitialized});
    Service<AdMediation>().Initialize(_settings->SdkKey);
}

void WexaAdsModule::OnSdkInitialized() {
    _interstitial = std::make_unique<FullScreenAdSlot>(AdFormat::Interstitial, _settings->InterstitialAdUnit);
    _rewarded = std::make_unique<FullScreenAdSlot>(AdFormat::Rewarded, _settings->RewardedAdUnit);
}

bool WexaAdsModule::ShowBanner() {
    if (!Service<AdMediation>().IsInitialized()) return false;
    Service<AdMediation>().ShowBanner(_settings->BannerAdUnit);
    return true;
}

void WexaAdsModule::HideBanner() {
    Service<AdMediation>().HideBanner(_settings->BannerAdUnit);
}

}  // namespace tandix
