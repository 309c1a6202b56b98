/*
 * Builds the store page of the menu, keeps its tiles in step with the running offers and follows a
 * purchase from the tap to its result. The layout starts with the offer tiles hidden; OnStart then
 * finds the gold bar, subscribes to the controllers and arranges the tiles, in that order because
 * the flash sale tile is handed the gold bar. Buy raises the preloader and sets a flag, the start
 * event uses that flag to freeze the gold bar, and success or failure undoes both. Purchase events
 * come from a shared controller, so two flags separate this page's purchases and freezes from
 * those of other screens.
 */
#include "app/menu/StoreMenuPage.h"

#include "ads/ad_block/AdBlockController.h"
#include "ads/skip_its/SkipItsController.h"
#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/events/EventSystemController.h"
#include "core/theme/Icon.h"
#include "economy/gold/FreeGoldController.h"
#include "economy/gold/GoldBarUI.h"
#include "economy/offers/FlashSaleStoreOfferUI.h"
#include "economy/offers/SpecialOfferController.h"
#include "economy/purchase/OfferPopup.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/store/AdBlockPanel.h"
#include "economy/store/FreeGoldTile.h"
#include "economy/store/SkipItsPanel.h"
#include "economy/store/StoreShelf.h"
#include "economy/store/StoreTiles.h"
#include "events/battle_pass/BattlePassController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/seasonal/SeasonalEventStoreOfferUI.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scenes.h"
#include "player/record/UserController.h"
#include "ui/generic/MessagePopup.h"
#include "ui/menu/MenuScrollItemUI.h"
#include "ui/menu/MenuTabBar.h"
#include "ui/menu/MenuUI.h"
#include "ui/popup/PopupController.h"

namespace tandix {

void StoreMenuPage::BuildLayout() {
    // The page itself is the host that the shelf and the pass's price button are given.
    StoreHost& host = *this;
    // Bind fills _shelf right here, before the shelf has a place in the page, and the AddOffer
    // call below depends on that.
    const Ui shelf = View<StoreShelf>(host, ShowStoreLocations::MainMenu, true).Width(StoreWidth).Bind(_shelf);
    const Ui pass = BannerTile(Theme::Orange, Icon::Crown, "Tandix Pass", "Premium rewards and 8 lives, all season",
                               StorePriceButton(host, ProductTypes::BattlePass))
                        .With(IconButton(Icon::Info)
                                  .Size(76)
                                  .At(Anchor::TopLeft, 12, 12)
                                  .Named("pro-pass-info")
                                  .OnTap(this, &StoreMenuPage::OnProPassInfoButtonClicked));
    // The pass tile lives on the shelf rather than in the list below; the bound handle lets
    // ArrangeOwnTiles show or hide it.
    _shelf->AddOffer(ProductTypes::BattlePass, pass.Bind(_tandixPassBundleParent));
    // The list gives the order down the page. The last two stacks are empty places that
    // ArrangeOwnTiles fills when their feature is on.
    const UiList tiles = {
        View<FlashSaleStoreOfferUI>().Width(StoreWidth).Hidden().Bind(_flashSaleStoreOfferUI),
        View<SeasonalEventStoreOfferUI>().Width(StoreWidth).Hidden().Bind(_seasonalEventStoreOfferUI),
        shelf,
        Stack().Width(StoreWidth).Hidden().Bind(_skipItBundleParent),
        Stack().Width(StoreWidth).Hidden().Bind(_adBlockBundleParent),
    };
    Add(Ground());
    Add(Scroll(tiles).Gap(26).Padding({0, 20, 0, 56}).Fill().Bind(_storeScrollRect));
    // The preloader is added last so that it lies over the tiles.
    Add(StorePreloader().Bind(_preloader));
}

void StoreMenuPage::OnProPassInfoButtonClicked() {
    PlayButtonClick();
    Controllers().PopupController->ShowPopupProPassInfoPopup();
}

void StoreMenuPage::OnStart() {
    // The gold bar belongs to the menu's top bar, not to this page, so it is searched for from the
    // scene's root. The top bar is added after the menu and its pages, which is why the search
    // waits for OnStart.
    _goldBarUI = Scenes::Root().FindInChildren<GoldBarUI>();
    Subscribe();
    _shelf->ArrangeItemsAsStoreType(StoreTypes::Advanced);
    ArrangeOwnTiles();
    ShowShopWarning();
}

void StoreMenuPage::Subscribe() {
    // While the pager slides sideways the store's own scroll is locked and stopped, so one gesture
    // cannot move both. The end handler below has to undo the lock, or the store could no longer
    // be scrolled.
    MenuUI->OnScrollPageStart.Add(this, [this] {
        _storeScrollRect->SetLocked(true);
        _storeScrollRect->StopMoving();
    });
    MenuUI->OnScrollPageEnd.Add(this, [this] { _storeScrollRect->SetLocked(false); });

    PurchaseController& purchases = *Controllers().PurchaseController;
    purchases.OnPurchaseItemStarted.Add(this, &StoreMenuPage::OnPurchaseItemStarted);
    // Of the six values the event carries, the page needs only the product and whether it had been
    // bought before.
    purchases.OnPurchaseItemSucceed.Add(
        this, [this](ProductTypes productType, const PurchasableProduct&, float, bool alreadyPurchased,
                     const PurchaseReward&, bool) { OnPurchaseItemSucceed(productType, alreadyPurchased); });
    purchases.OnPurchaseItemFailed.Add(this, &StoreMenuPage::OnPurchaseItemFailed);
    Controllers().SpecialOfferController->OnAvailabilityUpdated.Add(this, &StoreMenuPage::ArrangeFlashSale);
    Controllers().SeasonalEventController->OnAvailabilityUpdated.Add(this, &StoreMenuPage::ArrangeSeasonalEvent);

    EventSystemController& bus = *Controllers().EventSystemController;
    bus.SubscribeToEvent<ShowStoreMenuPageSectionEvent>({this, &StoreMenuPage::OnEvent});
    bus.SubscribeToEvent<StoreMenuPreloaderEvent>(
        {this, [this](const StoreMenuPreloaderEvent& event) { SetPreloader(event.Show); }});
}

// This is meant to run once, from OnStart, because each run would add another skip and ad-block
// panel. The two offer methods can be repeated, so the availability events call them directly.
void StoreMenuPage::ArrangeOwnTiles() {
    ArrangeFlashSale();
    ArrangeSeasonalEvent();
    _tandixPassBundleParent->SetVisible(Controllers().BattlePassController->IsBattlePassAvailable() &&
                                        !Controllers().UserController->IsBattlePassPremiumPurchased());
    if (Controllers().SkipItsController->GetSkipItsEnabled()) {
        _skipItBundleParent->SetVisible(true);
        _skipItBundleParent->Add(View<SkipItsPanel>().FillWidth());
    }
    const AdBlockController& adBlock = *Controllers().AdBlockController;
    // Outside the experiment the ad-block place stays hidden and empty, and the same is true
    // inside it while the feature is off.
    if (!adBlock.IsUserInAdBlockExperiment()) return;
    Log::Info("InterMAB in ad block experiment, will not enable remove ads product.");
    if (adBlock.IsFeatureEnabled()) {
        _adBlockBundleParent->SetVisible(true);
        _adBlockBundleParent->Add(View<AdBlockPanel>().FillWidth());
    }
}

void StoreMenuPage::ArrangeFlashSale() {
    const SpecialOfferController& offers = *Controllers().SpecialOfferController;
    if (!offers.IsFlashSaleAvailable()) return _flashSaleStoreOfferUI->Hide();
    // Without a theme the tile keeps the art it already has.
    if (const FlashSaleArtSets* theme = offers.GetFlashSaleTheme())
        _flashSaleStoreOfferUI->UpdateTheme(theme->bundleBg, theme->chestImg);
    _flashSaleStoreOfferUI->Show(_goldBarUI);
}

void StoreMenuPage::ArrangeSeasonalEvent() {
    if (Controllers().SeasonalEventController->IsEventActive()) return _seasonalEventStoreOfferUI->Show();
    _seasonalEventStoreOfferUI->Hide();
}

bool StoreMenuPage::CheckShopWarningShowRequirement() {
    return FreeGoldTile::IsFreeGoldWarningRequired() && Controllers().FreeGoldController->IsFreeGoldClaimable();
}

void StoreMenuPage::ShowShopWarning() {
    if (!CheckShopWarningShowRequirement()) return;
    FreeGoldController& freeGold = *Controllers().FreeGoldController;
    // The badge is stored before the claim event is subscribed to, so HideShopWarning cannot run
    // without one.
    _shopWarning =
        MenuUI->GetNode().FindInChildren<MenuTabBar>()->Tab(MenuPage).Add(Badge().Pin(Anchor::Center, 56, 50).Pulse());
    freeGold.OnFreeGoldClaimed.Add(this, &StoreMenuPage::HideShopWarning);
}

void StoreMenuPage::HideShopWarning(bool success) {
    // A failed claim leaves the gold unclaimed, so the badge stays.
    if (success) ShrinkBadge(*_shopWarning);
}

void StoreMenuPage::ShowPage() {
    // Gold changes are followed only while the page is shown. Each ShowPage needs its HidePage,
    // since a second subscription would send the same coins to the bar twice.
    Controllers().UserController->OnGoldUpdated.Add(this, &StoreMenuPage::OnGoldUpdated);
    _shelf->InitializeFreeTiles();
    Controllers().AnalyticsController->ShopEntered("fullShop");
}

void StoreMenuPage::HidePage() {
    Controllers().UserController->OnGoldUpdated.Remove(this, &StoreMenuPage::OnGoldUpdated);
    // The starter offer's countdown goes on: its end takes the tile away.
    _shelf->StopFreeTileTimers();
}

void StoreMenuPage::OnEvent(const ShowStoreMenuPageSectionEvent& event) {
    using enum ShowStoreMenuPageSectionEvent::Section;
    // A request for the seasonal bundle leaves the scroll where it is. Of the rest, whatever is
    // neither free gold nor the skip bundle goes to the ad-block place.
    if (event.ShowSection == SeasonalEventBundle) return;
    Widget& target = event.ShowSection == FreeGold       ? _shelf->FreeGoldSection()
                     : event.ShowSection == SkipItBundle ? *_skipItBundleParent
                                                         : *_adBlockBundleParent;
    ScrollToScrollRect(target);
}

void StoreMenuPage::ScrollToScrollRect(Widget& target) {
    // A hidden tile has no useful position, so the page goes to its end instead.
    if (!target.IsVisible()) return _storeScrollRect->ScrollToEnd();
    // This is how far the tile's top lies below the top of the view, taking its position as its
    // centre measured upwards from the view's centre. In a view 1000 high, a tile 200 high at 100
    // gives 400 - 100 = 300, so the page scrolls on by 300; at 400 the result is 0 and nothing
    // moves.
    const float belowTop =
        (_storeScrollRect->GetSize().y - target.GetSize().y) / 2 - target.PositionIn(*_storeScrollRect).y;
    _storeScrollRect->ScrollTo(_storeScrollRect->ScrollPosition() + belowTop);
}

void StoreMenuPage::Buy(ProductTypes productType) {
    PlayClickButtonAudio();
    SetPreloader(true);
    // The flag must be set before BuyProduct, because the start event that reads it may arrive
    // during that call.
    _isPurchaseItemClicked = true;
    Controllers().PurchaseController->BuyProduct(productType);
}

void StoreMenuPage::OnPurchaseItemStarted() {
    // The flag is read and cleared in one step, so one tap freezes the bar at most once. A
    // purchase begun on another screen finds it false and leaves the bar alone.
    if (std::exchange(_isPurchaseItemClicked, false)) FreezeGoldBar();
}

void StoreMenuPage::OnPurchaseItemSucceed(ProductTypes productType, bool alreadyPurchased) {
    SetPreloader(false);
    _isPurchaseItemClicked = false;
    ReleaseGoldBar();
    _shelf->OnPurchased(productType, alreadyPurchased);
}

void StoreMenuPage::OnPurchaseItemFailed(PurchaseFailureReason reason) {
    SetPreloader(false);
    // A purchase can fail before it has started. If the flag stayed set, the next purchase from
    // another screen would freeze the bar in this page's name.
    _isPurchaseItemClicked = false;
    _hasFrozenGoldBar = false;
    _goldBarUI->Release();
    ToastPurchaseFailure(reason, false);
}

void StoreMenuPage::OnGoldUpdated(int deltaGold) {
    // The bar is given the change in gold, not the new total.
    _goldBarUI->CollectCoin(deltaGold);
}

void StoreMenuPage::SetPreloader(bool shown) {
    shown ? ShowPreLoader() : HidePreLoader();
}

void StoreMenuPage::ShowPreLoader() {
    _preloader->SetVisible(true);
    // Dragging is switched off so that the player cannot swipe away from the store while a
    // purchase is pending. HidePreLoader switches it on again, so each preloader shown has to be
    // hidden through it.
    MenuUI->IsDragActive = false;
}

void StoreMenuPage::HidePreLoader() {
    _preloader->SetVisible(false);
    MenuUI->IsDragActive = true;
}

void StoreMenuPage::ShowNoInternet() {
    Popups().ShowMessagePopup({.Message = "No Internet!"});
}

void StoreMenuPage::FreezeGoldBar() {
    // This records that the freeze is this page's own, which ReleaseGoldBar checks before it lets
    // go.
    _hasFrozenGoldBar = true;
    _goldBarUI->SetGoldBarFreezeStatus(true);
}

// Another screen's freeze is left to that screen's own fly-in.
void StoreMenuPage::ReleaseGoldBar() {
    // A second success finds the flag already cleared and does nothing.
    if (std::exchange(_hasFrozenGoldBar, false)) _goldBarUI->Release();
}

}  // namespace tandix
