#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"

namespace tandix {

enum class AdFormat { Banner, AppOpen, Interstitial, Rewarded };

struct AdSdkConfiguration {
    std::string countryCode;
};

/// A loaded ad.
struct MediatedAd {
    std::string adUnitId;
    std::string adFormat;  // as the SDK names it in reports
    std::string networkName;
    std::string creativeIdentifier;
    std::string placement;  // once it is shown
    double revenue = 0;     // US dollars for one impression; negative when unknown
};

struct AdError {
    int code = 0;
    std::string message;
};

/// What happens to the ads of one format. Each event names the ad unit; the ad is null when the SDK has no details.
struct AdEvents {
    using AdEvent = Event<const std::string&, const MediatedAd*>;

    AdEvent OnLoaded;
    Event<const std::string&, const AdError&> OnLoadFailed;
    AdEvent OnDisplayed;
    Event<const std::string&, const AdError&, const MediatedAd*> OnDisplayFailed;  // OnHidden does not follow
    AdEvent OnRevenuePaid;
    AdEvent OnRewardReceived;  // before OnHidden
    AdEvent OnHidden;
};

/// Loads and shows the ads of several networks. Nothing is raised or called back inside a call.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual bool IsInitialized() const = 0;
    /// Calls back once: at initialisation or, for those who come after it, in the next frame.
    virtual void WhenInitialized(Callback<const AdSdkConfiguration&> callback) = 0;

    AdEvents& Events(AdFormat format) { return _events[static_cast<std::size_t>(format)]; }

    // Full-screen ads. Each load ends in OnLoaded or OnLoadFailed, and showing uses the ad up.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    // A banner loads and refreshes by itself from its first showing.
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                               const std::string& value) = 0;
    virtual void SetExceptionHandlerEnabled(bool enabled) = 0;
    /// For the one network that takes its privacy options directly.
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) = 0;

    /// Lets the player review their consent. The error is null when the screen was shown.
    virtual void ShowConsentManagement(Callback<const AdError*> onComplete) = 0;
    /// The SDK's own screen for testers: whether it started, and what each ad unit has loaded.
    virtual void ShowMediationDebugger() = 0;

private:
    std::array<AdEvents, 4> _events;
};

}  // namespace tandix
