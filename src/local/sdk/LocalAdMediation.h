#pragma once

#include "platform/sdk/AdMediation.h"

namespace tandix {

/// A mediation that is ready at once and has no networks, so no ad ever loads.
class LocalAdMediation : public AdMediation, public Object {
public:
    void Initialize(const std::string& sdkKey) override;
    bool IsInitialized() const override { return _isInitialized; }
    void WhenInitialized(Callback<const AdSdkConfiguration&> callback) override;

    void Load(AdFormat, const std::string&) override {}
    bool IsReady(AdFormat, const std::string&) const override { return false; }
    void Show(AdFormat, const std::string&, const std::string&) override {}

    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void SetBannerBackgroundColor(const std::string&, Color) override {}

    void SetUserId(const std::string&) override {}
    void SetExtraParameter(const std::string&, const std::string&) override {}
    void SetInterstitialExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetExceptionHandlerEnabled(bool) override {}
    void SetDataProcessingOptions(const std::vector<std::string>&, int, int) override {}

    void ShowConsentManagement(Callback<const AdError*> onComplete) override;

private:
    bool _isInitialized = false;
    Event<const AdSdkConfiguration&> _onInitialized;
};

}  // namespace tandix
