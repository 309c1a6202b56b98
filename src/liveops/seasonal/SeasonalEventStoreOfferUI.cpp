/*
 * Shows the current multiplier bundle and carries its purchase from press to result. BuildLayout
 * creates empty labels and a price button, and Refresh fills them from the seasonal controller.
 * While the widget is enabled, controller events refresh it, update its countdown or hide it. A
 * press sets _isPurchaseStarted and listens to the purchase controller, and StopFollowingPurchase
 * undoes both. While that flag is set, Refresh leaves the button's product and loading state
 * alone.
 */
#include "liveops/seasonal/SeasonalEventStoreOfferUI.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "economy/purchase/BuyButton.h"
#include "economy/purchase/OfferPopup.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/rewards/RewardRow.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/seasonal/SeasonalRewardTiles.h"
#include "player/network/NetworkController.h"

namespace tandix {
namespace {

SeasonalEventController& Seasonal() {
    return *Controllers().SeasonalEventController;
}

}  // namespace

// The labels start empty because their text depends on the run and the bundle, which can change
// after the layout is built. The handles bound here are what Refresh writes to.
void SeasonalEventStoreOfferUI::BuildLayout() {
    const SeasonalEventController& event = Seasonal();
    const Swatch& hue = SeasonalSwatch(event);
    const Ui prize =
        Stack({Rays(330).NoInput(), Picture(event.GetEventIcon()).Size(170).Bob(),
               Panel(Theme::Red.Plate(), {Label("", Theme::Heading.Sized(46)).SingleLine().Bind(_multiplier)})
                   .Padding({16, 4})
                   .At(Anchor::TopRight, 0, -6)})
            .Size(230, 230);
    const Ui words = Column({
                                Label("", hue.Text(52)).SingleLine().Bind(_title),
                                Label("", hue.Text(34)).SingleLine().Named("seasonal-bundle-time").Bind(_time),
                                Stack().Bind(_goods),
                            })
                         .AlignItems(Align::Start)
                         .Gap(6)
                         .Grow();
    Add(Card(hue, {prize, words,
                   PriceButton(event.GetSeasonalEventBundleInfo(-1).ProductType, &_purchaseButton)
                       .Compact()
                       .Shine()
                       .MinSize(250, 128)
                       .Named("seasonal-bundle")
                       .OnTap(this, &SeasonalEventStoreOfferUI::OnPurchaseClicked)})
            .Horizontal()
            .Gap(12)
            .Padding({16, 14, 22, 24})
            .FillWidth());
}

// Refreshing after subscribing brings in whatever changed while the widget was disabled and not
// listening.
void SeasonalEventStoreOfferUI::OnEnable() {
    SeasonalEventController& event = Seasonal();
    event.OnEventEnd.Add(this, &SeasonalEventStoreOfferUI::Hide);
    event.OnMatchMultiplierPurchased.Add(this, &SeasonalEventStoreOfferUI::Refresh);
    event.OnUpdateTimers.Add(this, &SeasonalEventStoreOfferUI::OnUpdateTimers);
    Refresh();
}

// Mirrors OnEnable: an event added there needs its removal here, or enabling again would subscribe
// twice.
void SeasonalEventStoreOfferUI::OnDisable() {
    SeasonalEventController& event = Seasonal();
    event.OnEventEnd.RemoveAll(this);
    event.OnMatchMultiplierPurchased.RemoveAll(this);
    event.OnUpdateTimers.RemoveAll(this);
}

void SeasonalEventStoreOfferUI::Show() {
    SetVisible(true);
    Refresh();
}

// The bundle on offer moves one row on with every purchase.
void SeasonalEventStoreOfferUI::Refresh() {
    // The button is bound by BuildLayout, so this stops a refresh that comes before the layout,
    // when the labels do not exist either.
    if (!_purchaseButton) return;
    const SeasonalEventController& event = Seasonal();
    const SeasonalEventIAPBundleDTO& bundle = event.GetSeasonalEventBundleInfo(-1);
    _title->SetText(event.GetEventTitle() + " Bundle");
    _multiplier->SetText(fmt::format("x{}", event.GetIAPMultiplier()));
    _goods->Clear();
    _goods->Add(RewardRow(SeasonalBundleEntries(event, bundle), 96, 4));
    // A multiplier purchase event can arrive while this tile's own purchase is still running.
    // Changing the product or stopping the spinner then would make the button show a different
    // state from the purchase being followed.
    if (!_isPurchaseStarted) {
        _purchaseButton->SetLoading(false);
        _purchaseButton->SetProduct(bundle.ProductType);
    }
    // Sets the time at once instead of leaving it blank until the next timer event.
    OnUpdateTimers(event.GetRemainingTimestampToEventFinish());
}

void SeasonalEventStoreOfferUI::OnUpdateTimers(int seconds) {
    if (_time) _time->SetText(TimeController::GetPrettyTimeTextAlternate(seconds, true, true));
}

// Offline, the press does nothing. The purchase is followed only from here on, so that a failure of another screen's
// purchase leaves the tile alone, and one refused before it even starts still brings the button back.
void SeasonalEventStoreOfferUI::OnPurchaseClicked() {
    PlayButtonClick();
    if (!Controllers().NetworkController->IsNetworkConnected()) return;
    PurchaseController& purchases = *Controllers().PurchaseController;
    // Captured by value, so the success handler compares against the product that was pressed,
    // whatever the button holds later.
    const ProductTypes product = _purchaseButton->GetProduct();
    _isPurchaseStarted = true;
    purchases.OnPurchaseItemSucceed.Add(this, [this, product](ProductTypes type, const auto&...) {
        if (type != product) return _purchaseButton->SetLoading(true);  // the button stops at any success
        // Must come before Refresh: with _isPurchaseStarted still true, Refresh would keep the old
        // product on the button after the bundle has moved on.
        StopFollowingPurchase();
        Refresh();
    });
    purchases.OnPurchaseItemFailed.Add(this, [this] {
        ToastTryAgainLater();
        StopFollowingPurchase();
    });
    // Comes after both handlers are added, since a refusal may be reported from inside this call.
    _purchaseButton->Buy();
}

// Removes this tile's handlers from both purchase events, so results of later purchases elsewhere
// no longer reach it.
void SeasonalEventStoreOfferUI::StopFollowingPurchase() {
    _isPurchaseStarted = false;
    _purchaseButton->SetLoading(false);
    PurchaseController& purchases = *Controllers().PurchaseController;
    purchases.OnPurchaseItemSucceed.RemoveAll(this);
    purchases.OnPurchaseItemFailed.RemoveAll(this);
}

}  // namespace tandix
