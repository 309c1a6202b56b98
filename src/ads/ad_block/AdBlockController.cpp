/*
 * Keeps the bank of ad-free seconds, the switch that spends it and the lookups for the offers that
 * sell it. The balance, the notice setting and the limited offer's stock live in the player
 * record, while the switch and the countdown task are held here. Countdown ends by calling
 * OnBlockAdsStateChanged, the method that the popup's switch also uses, so both ways of switching
 * off send the same event.
 */
#include "ads/ad_block/AdBlockController.h"

#include "ads/Collaborators.h"
#include "ads/interstitial/InterstitialController.h"
#include "ads/offers/ProductFamily.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr ProductFamily Products{ProductTypes::AdBlockOffer1, ProductTypes::AdBlockOffer15};

}  // namespace

int AdBlockController::AdBlockTimeRemaining() const {
    return Player().GetAdBlockTimeRemaining();
}

std::string AdBlockController::GetAdBlockTimeRemaining() const {
    return TimeController::GetPrettyTimeText(AdBlockTimeRemaining(), true, true);
}

void AdBlockController::SetupAdBlocking() {
    // A call during a running countdown changes nothing, so a purchase made while blocking is on
    // does not start a second one.
    if (!HasAdBlockTime() || _countdown.IsRunning()) return;
    _countingDown = true;
    _adBlockingEnabled = true;
    Player().SetAdBlockStatus(true);
    _countdown = Run(Countdown());
}

void AdBlockController::OnBlockAdsStateChanged(bool state) {
    _adBlockingEnabled = state;
    Player().SetAdBlockStatus(state);
    ads::Bus().SendEvent(AdBlockingUpdatedEvent());
    _countingDown = state;
    // The old task goes before a new one starts, so switching off and on again within a second
    // leaves a single countdown.
    _countdown.Stop();
    if (state) _countdown = Run(Countdown());
}

// With 2 seconds banked, the balance is 1 after the first second and 0 after the second. The loop
// sees the empty bank one second later and switches off. Ads are not blocked in that last second,
// because IsAdBlockingEnabled tests the balance too.
Task AdBlockController::Countdown() {
    co_await Seconds(1);
    while (_countingDown && IsAdBlockingEnabled()) {
        Player().SetAdBlockTimeRemaining(AdBlockTimeRemaining() - 1);
        co_await Seconds(1);
    }
    OnBlockAdsStateChanged(false);
}

void AdBlockController::AdBlocked(bool sendEvent) {
    if (!ShowAdBlockedNotification()) return;
    Popups().ShowAdBlockIcon();
    if (sendEvent) ads::Bus().SendEvent(AdBlockedEvent());
}

bool AdBlockController::ShowAdBlockedNotification() const {
    return Player().GetAdBlockedNotificationStatus();
}

void AdBlockController::OnNotificationsStateChanged(bool state) {
    Player().SetAdBlockedNotificationStatus(state);
}

bool AdBlockController::IsUserInAdBlockExperiment() const {
    // The premium pass counts as ad removal here, because the interstitial controller's test
    // covers both.
    return GetAdBlockConfig().enabled && !Controllers().InterstitialController->IsAdsRemoved();
}

bool AdBlockController::IsFeatureEnabled() const {
    return IsUserInAdBlockExperiment() && Player().GetUserLevel() >= GetAdBlockConfig().levelGate;
}

bool AdBlockController::HasUserSeenAdBlockTutorial() const {
    return Player().GetUserSeenAdBlockTutorial();
}

void AdBlockController::SetUserHasSeenAdBlockTutorial(bool seen) {
    Player().SetUserHasSeenAdBlockTutorial(seen);
}

const AdBlockDTO& AdBlockController::GetAdBlockConfig() const {
    return *ads::Config().AdBlockConfig;
}

const std::vector<AdBlockDTO::AdBlockOfferConfig>& AdBlockController::GetAdBlockOfferConfigs() const {
    return GetAdBlockConfig().offerConfigs;
}

std::optional<ProductTypes> AdBlockController::GetAdBlockProductTypeFromOfferConfig(
    const AdBlockDTO::AdBlockOfferConfig& offer) const {
    return Products.TypeOf(offer.productId);
}

int AdBlockController::GetAdBlockDurationForOffer(ProductTypes type) const {
    for (const AdBlockDTO::AdBlockOfferConfig& offer : GetAdBlockOfferConfigs()) {
        // The family test comes before the id lookup, so a type from outside the family matches no
        // offer and ends at 0.
        if (Products.Contains(type) && offer.productId == Products.IdOf(type)) return offer.adBlockDuration;
    }
    return 0;
}

int AdBlockController::GetLimitedAdBlockOffersRemaining() const {
    return Player().GetLimitedAdBlocksRemaining();
}

int AdBlockController::GetLimitedAdBlockOfferLimit() const {
    return GetAdBlockConfig().limitedOfferPurchaseLimit;
}

int AdBlockController::GetRemainingTimeStampToNextRVAdBlock() const {
    return SecondsUntil(Player().GetAdBlockLimitedOfferRefreshTimestamp());
}

void AdBlockController::ResetAdBlockLimitedOfferTimeStamp() {
    if (GetRemainingTimeStampToNextRVAdBlock() == 0) Player().ResetAdBlockPurchaseLimitUsed();
}

void AdBlockController::PurchasedLimitedOfferAdBlock() {
    Player().PurchaseLimitedAdBlockOffer();
    SetupAdBlocking();
}

}  // namespace tandix
