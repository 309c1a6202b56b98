#pragma once

#include "analytics/publisher/AnalyticsData.h"
#include "analytics/publisher/Product.h"
#include "platform/runtime/Callback.h"

namespace tandix {

/// The publisher's ads package, which keeps an interstitial and a rewarded video loaded and shows them on request.
/// Everything answers false until the core has started it. Showing and hiding throw while the settings switch it off.
class WexaAds {
public:
    static bool IsInterstitialReady();
    static bool IsRewardedReady();

    /// `onClosed` follows only an ad that was displayed.
    static bool TryShowInterstitial(const std::string& placement, Action onClosed, const AnalyticsData& data = {});
    static bool TryShowRewarded(const std::string& placement, Action onRewarded, Action onClosed,
                                const std::optional<Reward>& reward = {}, const AnalyticsData& data = {});

    static bool ShowBanner();
    static void HideBanner();
};

}  // namespace tandix
