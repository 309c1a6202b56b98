#pragma once

#include "analytics/publisher/FullScreenAdSlot.h"
#include "analytics/publisher/WexaModule.h"

namespace tandix {

struct WexaAdsSettings : IWexaSettingsInfo {
    bool Enabled = false;
    std::string SdkKey;
    std::string InterstitialAdUnit;
    std::string RewardedAdUnit;
    std::string BannerAdUnit;
};

/// Starts the ad mediation SDK and keeps its ads loaded. The game reaches it through `WexaAds`.
class WexaAdsModule : public Object, public IWexaModule, public WexaSettingsProvider<WexaAdsSettings> {
public:
    std::string Name() const override { return "Ads"; }
    int Priority() const override { return 0; }
    Task Initialize() override;

    bool IsInitialized() const { return _isInitialized; }

    // Both are null until the SDK is initialised.
    FullScreenAdSlot* Interstitial() const { return _interstitial.get(); }
    FullScreenAdSlot* Rewarded() const { return _rewarded.get(); }

    bool ShowBanner();
    void HideBanner();

private:
    void OnSdkInitialized();

    bool _isInitialized = false;
    std::unique_ptr<FullScreenAdSlot> _interstitial;
    std::unique_ptr<FullScreenAdSlot> _rewarded;
};

}  // namespace tandix
