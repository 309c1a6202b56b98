#pragma once

#include <map>
#include <optional>

#include "platform/runtime/Task.h"
#include "platform/sdk/AdMediation.h"

namespace tandix {

class Widget;

/// A mediation with one network, which serves the house ads in turn. Nothing loads while the device is offline.
class LocalAdMediation : public AdMediation, public Object {
public:
    enum class Fault { None, Load, Show };

    /// How it fails from now on. `Load` also throws away the ads that are loaded.
    void SetFault(Fault fault);
    /// What the ads report from now on, for every format: a creative identifier, and US dollars for one impression.
    /// Empty and absent give back those of the house ads.
    void SetCreative(std::string creativeIdentifier) { _creative = std::move(creativeIdentifier); }
    void SetRevenue(std::optional<double> revenue) { _revenue = revenue; }
    /// Empty when it was never set.
    std::string GetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key) const;

    void Initialize(const std::string& sdkKey) override;
    bool IsInitialized() const override { return _isInitialized; }
    void WhenInitialized(Callback<const AdSdkConfiguration&> callback) override;

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;

    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void SetBannerBackgroundColor(const std::string&, Color color) override { _bannerBackground = color; }

    void SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) override;
    // House ads are the same for everyone.
    void SetUserId(const std::string&) override {}
    void SetExtraParameter(const std::string&, const std::string&) override {}
    void SetExceptionHandlerEnabled(bool) override {}
    void SetDataProcessingOptions(const std::vector<std::string>&, int, int) override {}

    void ShowConsentManagement(Callback<const AdError*> onComplete) override;
    void ShowMediationDebugger() override;

private:
    using Slot = std::pair<AdFormat, std::string>;

    bool CanLoad() const;
    MediatedAd Describe(AdFormat format, const std::string& adUnitId, unsigned creative,
                        const std::string& placement = {}) const;
    void FinishLoad(const Slot& slot);
    void Display(AdFormat format, unsigned creative, const MediatedAd& ad);
    Task RefreshBanner(std::string adUnitId);

    bool _isInitialized = false;
    Event<const AdSdkConfiguration&> _onInitialized;
    Fault _fault = Fault::None;
    std::string _creative;
    std::optional<double> _revenue;
    unsigned _adsServed = 0;
    std::map<Slot, unsigned> _loaded;  // the number of each slot's house ad
    std::map<std::pair<std::string, std::string>, std::string> _interstitialParameters;
    Handle<Widget> _fullScreenAd;
    Handle<Widget> _banner;
    TaskHandle _bannerRefresh;
    Color _bannerBackground = Color::Clear();
};

}  // namespace tandix
