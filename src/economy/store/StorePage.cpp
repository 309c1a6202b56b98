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

void StorePage::ArrangePopup() {
    GetAnalyticsController()->ShopEntered("miniShop");
    StoreHost& host = *this;
    const auto list = Scroll({View<StoreShelf>(host, Location(), false).Width(StoreWidth).Bind(_shelf)}).Padding({0, 10, 0, 56});
    BuildFrame(View<StoreGoldCounter>(50, 150), list);
    _shelf->OnArranged.Add(list.Get(), [scroll = list.Get()] { scroll->ScrollTo(0); });
    _shelf->ArrangeItemsAsStoreType(StoreTypes::Basic);
}

void StorePage::OnStart() {
    Controllers().PurchaseController->OnPurchaseItemSucceed.Add(
        this, [this](ProductTypes productType, const PurchasableProduct&, float, bool alreadyPurchased, const PurchaseReward&,
                     bool) { _shelf->OnPurchased(productType, alreadyPurchased); });
    Controllers().AdvertisementController->HideBanner();
    Controllers().UserController->IncrementShopEnteredCount();
}

void StorePage::OnDestroy() {
    using enum ShowStoreLocations;
    AdvertisementController* ads = AdvertisementController::Instance();
    if (!ads) return;
    if (Location() == EndPage) ads->ShowBanner(BannerPlacement::EndLevel);
    if (Location() == LifeInGame || Location() == PowerUpInGame) ads->ShowBanner(BannerPlacement::Level);
}

}  // namespace tandix
