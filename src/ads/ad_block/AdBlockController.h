#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "player/record/AdBlockDTO.h"

namespace tandix {

enum class ProductTypes;

/// The bank of ad-free seconds. While it is switched on and holds any, there are no interstitials, app-open ads or
/// banners, and it runs down as long as the game runs. Rewarded videos are never blocked.
class AdBlockController : public Component {
public:
    /// The one test that ad code asks.
    bool IsAdBlockingEnabled() const { return HasAdBlockTime() && _adBlockingEnabled; }
    bool HasAdBlockTime() const { return AdBlockTimeRemaining() > 0; }
    int AdBlockTimeRemaining() const;  // seconds
    std::string GetAdBlockTimeRemaining() const;

    /// Switches blocking on and starts counting down, if the player has any ad-free time.
    void SetupAdBlocking();
    void OnBlockAdsStateChanged(bool state);

    /// Ad code has just left an ad out.
    void AdBlocked(bool sendEvent);
    bool ShowAdBlockedNotification() const;
    void OnNotificationsStateChanged(bool state);

    /// Such players are not offered ad removal.
    bool IsUserInAdBlockExperiment() const;
    /// The menu button, the store section and the popups show.
    bool IsFeatureEnabled() const;
    bool HasUserSeenAdBlockTutorial() const;
    void SetUserHasSeenAdBlockTutorial(bool seen);

    // Paid offers
    const AdBlockDTO& GetAdBlockConfig() const;
    const std::vector<AdBlockDTO::AdBlockOfferConfig>& GetAdBlockOfferConfigs() const;
    /// None, with an error line, for a product outside the ad-free family.
    std::optional<ProductTypes> GetAdBlockProductTypeFromOfferConfig(const AdBlockDTO::AdBlockOfferConfig& offer) const;
    /// The seconds that a bought product grants; 0 when no current offer sells it.
    int GetAdBlockDurationForOffer(ProductTypes type) const;

    // The limited offer
    int GetLimitedAdBlockOffersRemaining() const;  // may be negative
    int GetLimitedAdBlockOfferLimit() const;       // 0 for no limit
    int GetRemainingTimeStampToNextRVAdBlock() const;
    /// Restocks it if its refresh time has passed.
    void ResetAdBlockLimitedOfferTimeStamp();
    void PurchasedLimitedOfferAdBlock();

private:
    Task Countdown();

    bool _adBlockingEnabled = true;  // every run starts with blocking on
    bool _countingDown = false;
    TaskHandle _countdown;
};

}  // namespace tandix
