/*
 * Opens the mini store as a scrolling StoreShelf inside the shared popup frame, beginning with the
 * Basic arrangement. Purchases are passed on to the shelf, which decides whether a tile goes away.
 * The ad banner is hidden while the store is up, and on destruction one is shown again to suit the
 * place the store was opened from.
 */
#include "economy/store/StorePage.h"

#include "ads/AdvertisementController.h"
#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/store/StoreGoldCounter.h"
#include "economy/store/StoreShelf.h"
#include "economy/store/StoreTiles.h"
#include "player/record/UserController.h"

namespace tandix {

namespace {

constexpr StoreGoldCounter::Motion CoinMotion{.spread = 50, .amountRise = 150, .peakScale = 0.52f, .endScale = 0.35f};

// Acts just when the list is outside 0 to MaxScrollPosition; a position within the range is left
// alone.
void StopAtEnds(ScrollWidget& list) {
    const double position = list.ScrollPosition();
    if (position < 0 || position > list.MaxScrollPosition()) list.ScrollTo(position);
}

}  // namespace

void StorePage::ArrangePopup() {
    GetAnalyticsController()->ShopEntered("miniShop");
    StoreHost& host = *this;
    const auto list =
        Scroll({View<StoreShelf>(host, Location(), false).Width(StoreWidth).Bind(_shelf)}).Padding({0, 10, 0, 56});
    BuildFrame(View<StoreGoldCounter>(CoinMotion), list);
    if (OffersSubscription()) _shelf->AddOffer(ProductTypes::SubscriptionPackWeekly1, SubscriptionTile());
    // Arranged before the OnArranged handler below is added: this first call raises that event
    // too, and would otherwise strip the scroll handler from the short list.
    _shelf->ArrangeItemsAsStoreType(StoreTypes::Basic);

    // Only the full list has elastic ends.
    ScrollWidget* scroll = list.Get();
    scroll->Scrolled.Add(this, [scroll] { StopAtEnds(*scroll); });
    _shelf->OnArranged.Add(this, [this, scroll] {
        scroll->Scrolled.RemoveAll(this);
        scroll->ScrollTo(0);
    });
}

void StorePage::OnStart() {
    Controllers().PurchaseController->OnPurchaseItemSucceed.Add(
        this, [this](ProductTypes productType, const PurchasableProduct&, float, bool alreadyPurchased,
                     const PurchaseReward&, bool) { _shelf->OnPurchased(productType, alreadyPurchased); });
    Controllers().AdvertisementController()->HideBanner();
    Controllers().UserController->IncrementShopEnteredCount();
}

void StorePage::OnDestroy() {
    using enum ShowStoreLocations;
    AdvertisementController* ads = AdvertisementController::Instance();
    // The controller may be gone by now, and then there is no banner to bring back.
    if (!ads) return;
    if (Location() == EndPage) ads->ShowBanner(BannerPlacement::EndLevel);
    if (Location() == LifeInGame || Location() == PowerUpInGame) ads->ShowBanner(BannerPlacement::Level);
}

}  // namespace tandix
