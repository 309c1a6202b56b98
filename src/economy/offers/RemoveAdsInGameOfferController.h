#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Task.h"

namespace tandix {

/// Offers ad removal once in a run, right after the player has sat through an interstitial in or between levels.
class RemoveAdsInGameOfferController : public Component {
public:
    void InitializeVariables() { _isInterstitialShown = false; }
    /// Game time stands still until the popup closes.
    void ShowRemoveAdsPopup();

private:
    void OnStart() override;
    bool IsOfferDue() const;
    void OnInterstitialAdClosed();
    void OnSceneChanged(const std::string& current, const std::string& next);

    bool _isInterstitialShown = false;  // since the player was last outside a level
    bool _wasInterstitialSwallowed = false;
    TaskHandle _pendingOffer;
};

}  // namespace tandix
