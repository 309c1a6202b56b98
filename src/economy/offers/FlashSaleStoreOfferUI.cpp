/*
 * Builds the store's flash sale tile, keeps its texts current and follows a purchase to its
 * outcome. BuildLayout binds the widget handles that Refresh and UpdateTheme write to, so it has
 * to run before them. While the tile is enabled, Refresh runs again when the store becomes ready
 * and when the sale is bought, and OnUpdate hides the tile once the sale is unavailable. A tap
 * enters TryPurchase, which subscribes to the purchase events and then starts the buy; EndPurchase
 * drops those subscriptions and releases the gold bar.
 */
#include "economy/offers/FlashSaleStoreOfferUI.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/theme/Icon.h"
#include "economy/gold/GoldBarUI.h"
#include "economy/offers/OfferLayout.h"
#include "economy/offers/SpecialOfferController.h"
#include "economy/purchase/OfferPopup.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/rewards/RewardController.h"
#include "economy/rewards/RewardRow.h"
#include "player/network/NetworkController.h"
#include "ui/widgets/CountdownLabel.h"

namespace tandix {
namespace {

SpecialOfferController& Sale() {
    return *Controllers().SpecialOfferController;
}

// The second entry's text is replaced by hours, so an InfiniteLifeTime of 2 reads "2h". The size
// check keeps a reward with fewer than two entries from being indexed past its end.
Ui Goods() {
    const FlashSaleBundleDTO bundle = Sale().GetFlashSaleBundleInfo();
    RewardEntries goods = ListRewards(Controllers().RewardController->CalculatePurchaseReward(bundle.ProductType));
    if (goods.size() > 1) goods[1].text = fmt::format("{}h", bundle.InfiniteLifeTime);
    return Panel(Theme::DarkPanel, {RewardRow(goods, 128, 3)}).Padding({28, 14});
}

// The stroke has a fixed length of 170 and does not grow with the price beneath it.
Ui CrossedOut(const Ui& price) {
    const Ui stroke = Panel(PanelStyle::Flat(Theme::Red.base, 4)).Size(170, 5).Pin(Anchor::Center).Rotation(10);
    return Panel(PanelStyle::Flat(Theme::Cream.base, 999), {price, stroke}).Padding({26, 6});
}

}  // namespace

// The goods are listed once, here. Refresh later rewrites only the prices, the purchase limit and
// the clock.
void FlashSaleStoreOfferUI::BuildLayout() {
    const FlashSaleArtSets& art = DefaultOfferTheme();
    const Ui scenery = SceneryPanel(
        Picture(art.bundleBg).Fit(PictureFit::Cover).Bind(_background), 520,
        {Stack({Rays(700), Picture(art.chestImg).Size(360).Bob().Bind(_chestImg), Sparkles()})
             .At(Anchor::Left, 30, -42),
         Goods().At(Anchor::Right, -24, -42), Label("Flash Sale", Theme::Huge.Sized(68)).At(Anchor::TopLeft, 34, -12),
         CountdownPill(_timeRemainingText).At(Anchor::TopRight, -24, -18)});
    const Ui footer = Row({
        Label(Theme::Small).AlignLeft().Grow().Bind(_purchaseLimitText),
        CrossedOut(Label(Theme::Strong).FontSize(46).SingleLine().Bind(_slashPriceText)).Bind(_slashPriceObject),
        PriceButton(ProductTypes::FlashSaleOffer1, &_purchaseButton, Theme::Primary)
            .Compact()
            .Shine()
            .MinSize(320, 128)
            .Named("flash-sale")
            .OnTap(this, &FlashSaleStoreOfferUI::TryPurchase),
    });
    EditRules().fillWidth = true;
    Add(Card(Theme::Orange, {scenery, footer.Gap(28).Padding({20, 0, 6, 0}).FillWidth()})
            .Padding({16, 16, 16, 26})
            .Gap(14)
            .FillWidth());
}

void FlashSaleStoreOfferUI::OnEnable() {
    Controllers().PurchaseController->OnPurchaseInitialized.Add(this, &FlashSaleStoreOfferUI::Refresh);
    Sale().OnFlashSalePurchased.Add(this, &FlashSaleStoreOfferUI::Refresh);
    Refresh();
}

void FlashSaleStoreOfferUI::OnDisable() {
    Controllers().PurchaseController->OnPurchaseInitialized.Remove(this, &FlashSaleStoreOfferUI::Refresh);
    Sale().OnFlashSalePurchased.Remove(this, &FlashSaleStoreOfferUI::Refresh);
}

void FlashSaleStoreOfferUI::OnUpdate() {
    if (!Sale().IsFlashSaleAvailable()) Hide();
}

void FlashSaleStoreOfferUI::Show(GoldBarUI* goldBar) {
    _goldBarUI = goldBar;
    SetVisible(true);
    // Called outright, because a tile that was already visible is not enabled anew and would keep
    // its old texts.
    Refresh();
}

void FlashSaleStoreOfferUI::UpdateTheme(Image bg, Image chest) {
    _background->SetImage(std::move(bg));
    _chestImg->SetImage(std::move(chest));
}

void FlashSaleStoreOfferUI::Refresh() {
    _slashPriceObject->SetVisible(Sale().ShowSlashPrice());
    _slashPriceText->SetText(Sale().GetSlashPriceString());
    _purchaseLimitText->SetText(Sale().GetRemainingPurchasesString("Purchase\n Limit: "));
    _purchaseButton->SetText(Sale().GetOfferPriceString());
    // The label is given a function instead of a number, so that it can ask the sale for the time
    // left again.
    _timeRemainingText->Start([] { return Sale().GetRemainingTimestampToEventFinish(); });
}

void FlashSaleStoreOfferUI::TryPurchase() {
    PlayButtonClick();
    // Offline, the tap ends before anything is subscribed, so no handlers are left waiting for an
    // outcome.
    if (!Controllers().NetworkController->IsNetworkConnected()) return;
    // This has to come before Buy, or the start of the purchase could pass unheard and leave the
    // gold bar running.
    FollowPurchase();
    Sale().StartCountingPurchases();
    _purchaseButton->Buy();
}

// Subscribing only now puts the tile after the store's page, so that its toast is the one left standing.
void FlashSaleStoreOfferUI::FollowPurchase() {
    PurchaseController& purchases = *Controllers().PurchaseController;
    purchases.OnPurchaseItemStarted.Add(this, [this] {
        if (_goldBarUI) _goldBarUI->SetGoldBarFreezeStatus(true);
    });
    purchases.OnPurchaseItemSucceed.Add(this, [this](ProductTypes type, const auto&...) {
        if (type == ProductTypes::FlashSaleOffer1) {
            EndPurchase();
        } else {
            _purchaseButton->SetLoading(true);  // the button stops at any success, but its own purchase still runs
        }
    });
    purchases.OnPurchaseItemFailed.Add(this, [this] {
        ToastTryAgainLater();
        EndPurchase();
    });
}

// Removing the handlers lets the next tap subscribe afresh instead of doubling them. OnDisable
// leaves them in place, so hiding the tile in mid-purchase does not unsubscribe them.
void FlashSaleStoreOfferUI::EndPurchase() {
    PurchaseController& purchases = *Controllers().PurchaseController;
    purchases.OnPurchaseItemStarted.RemoveAll(this);
    purchases.OnPurchaseItemSucceed.RemoveAll(this);
    purchases.OnPurchaseItemFailed.RemoveAll(this);
    if (_goldBarUI) _goldBarUI->Release();  // the store's page flies the bought gold in
}

}  // namespace tandix
