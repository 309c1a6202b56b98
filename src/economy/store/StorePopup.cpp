/*
 * Lays out a two-column gold store: four packs, a membership tile where it is offered, and a last
 * row with free gold and a rewarded video. Pack buttons buy through the StoreHost side of the base
 * class, while a watched video grants its gold directly.
 */
#include "economy/store/StorePopup.h"

#include "ads/rewarded/RVButton.h"
#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/store/FreeGoldAdTile.h"
#include "economy/store/FreeGoldTile.h"
#include "economy/store/StoreGoldCounter.h"
#include "economy/store/StoreTiles.h"

namespace tandix {

namespace {

constexpr float TileWidth = 440;
constexpr StoreGoldCounter::Motion CoinMotion{.spread = 100, .amountRise = 300, .peakScale = 1.5f, .endScale = 1};

}  // namespace

void StorePopup::ArrangePopup() {
    // A store opened from a time-up popup never shows the free gold tile, whatever its location
    // allows.
    const bool allowsFreeGold = AllowsFreeGold(Location()) && !Args<StorePopupArgs>().TimeUpPopup;
    StoreHost& host = *this;
    const std::string placement = ToString(Location());
    const auto watch = View<RVButton>("Free", Theme::Primary).Named("watch");
    // The reward callback copies the placement string, because the local one is gone by the time a
    // video has been watched.
    watch->Setup({.Placement = placement,
                  .FollowsPlacementRules = false,
                  .CountsAfterSeconds = 5,
                  .OnRVWatched = {this, [placement] { GrantVideoGold(placement, VideoGold); }}});
    const Ui videoTile = PackTile(Theme::Pink, VideoGold, Icon::Gold1, ButtonUi(watch.Get()).Compact());
    const UiList tiles = {
        BuildPacks(),
        OffersSubscription() ? SubscriptionTile() : Ui(),
        Row({allowsFreeGold ? Ui(View<FreeGoldTile>(host).Width(TileWidth)) : Ui(),
             Stack({videoTile.Width(TileWidth), VideosLeftMarker()})}),
    };
    // Two tiles of 440 and 20 units to spare make a column 900 wide.
    BuildFrame(View<StoreGoldCounter>(CoinMotion), Scroll({Column(tiles).Width(2 * TileWidth + 20)}));
}

Ui StorePopup::BuildPacks() {
    constexpr struct {
        ProductTypes product;
        const char* storeId;
        const char* picture;
    } Packs[] = {{ProductTypes::Gold1, "quoddle.gold1", Icon::Gold1},
                 {ProductTypes::Gold5, "quoddle.gold5", Icon::Gold2},
                 {ProductTypes::Gold10, "quoddle.gold10", Icon::Gold3},
                 {ProductTypes::Gold30, "quoddle.gold30", Icon::Gold4}};
    const Ui grid = Grid(2);
    for (const auto& [product, storeId, picture] : Packs) {
        Widget* tile = grid->Add(GoldPackTile(*this, product, picture).Width(TileWidth));
        // The product type decides the reward shown and what is bought; the store id is handed
        // over for the price alone. The button must be searched for after the tile is built, since
        // GoldPackTile creates it inside.
        tile->GetNode().FindInChildren<BuyButton>()->SetPriceProductId(storeId);
    }
    return grid;
}

void StorePopup::OnPurchaseFailed(PurchaseFailureReason reason) {
    SetPreloader(false);
    ToastPurchaseFailure(reason, false);
}

}  // namespace tandix
