/*
 * Gives the menu its store page and, through StoreHost, the actions for buying, showing the
 * preloader and holding the gold bar. The page keeps its widgets as handles, and two flags carry
 * purchase and gold bar state from one call to the next. Whether scrolling is restricted follows
 * from the preloader's visibility alone.
 */
#pragma once

#include "economy/store/StoreHost.h"
#include "platform/sdk/PurchasableProduct.h"
#include "ui/menu/BaseMenuPage.h"

namespace tandix {

class FlashSaleStoreOfferUI;
class GoldBarUI;
class ScrollWidget;
class SeasonalEventStoreOfferUI;
class StoreShelf;
struct ShowStoreMenuPageSectionEvent;

/// The store of the menu. It follows every purchase of the scene, also while another page shows.
class StoreMenuPage : public BaseMenuPage, StoreHost {
public:
    explicit StoreMenuPage(class MenuUI& menuUI) : BaseMenuPage(menuUI, MenuPages::StoreMenu) {}

    void ShowPage() override;
    void HidePage() override;
    // Reads through the preloader's handle, so that handle has to be bound before anything asks.
    bool IsScrollRestricted() const override { return _preloader->IsVisible(); }

private:
    void BuildLayout() override;
    void OnStart() override;
    void Subscribe();
    void ArrangeOwnTiles();
    void ArrangeFlashSale();
    void ArrangeSeasonalEvent();
    void ShowShopWarning();
    /// A returning player whose free gold is due.
    static bool CheckShopWarningShowRequirement();
    void OnEvent(const ShowStoreMenuPageSectionEvent& event);
    void OnProPassInfoButtonClicked();
    void ScrollToScrollRect(Widget& target);
    void HideShopWarning(bool success);
    void ShowPreLoader();
    void HidePreLoader();
    void OnPurchaseItemStarted();
    void OnPurchaseItemSucceed(ProductTypes productType, bool alreadyPurchased);
    void OnPurchaseItemFailed(PurchaseFailureReason reason);
    void OnGoldUpdated(int deltaGold);

    // StoreHost is a private base, since a class inherits privately where no access is written.
    // Outside code can't convert the page to a StoreHost; only the page itself can pass itself on
    // as one.
    void Buy(ProductTypes productType) override;
    void SetPreloader(bool shown) override;
    void ShowNoInternet() override;
    void FreezeGoldBar() override;
    void ReleaseGoldBar() override;

    Handle<ScrollWidget> _storeScrollRect;
    Handle<StoreShelf> _shelf;
    Handle<FlashSaleStoreOfferUI> _flashSaleStoreOfferUI;
    Handle<SeasonalEventStoreOfferUI> _seasonalEventStoreOfferUI;
    Handle<Widget> _tandixPassBundleParent, _skipItBundleParent, _adBlockBundleParent, _preloader, _shopWarning;
    Handle<GoldBarUI> _goldBarUI;
    bool _isPurchaseItemClicked = false;
    bool _hasFrozenGoldBar = false;
};

}  // namespace tandix
