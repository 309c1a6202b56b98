/*
 * Builds two popups, the sale of the multiplier bundle and the warning shown when a bonus step of
 * the booster runs out. Both read their texts, prices and multipliers from the seasonal controller
 * while they are arranged. The sale leaves the purchase to its offer button and closes itself when
 * the run ends. The warning ends in one of three ways: the step is dropped, gold buys booster time
 * and the step is set again, or the store opens first and the warning returns with the same
 * arguments.
 */
#include "liveops/seasonal/SeasonalEventIAPOfferPopup.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "economy/purchase/BuyButton.h"
#include "economy/purchase/OfferPopup.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/rewards/RewardRow.h"
#include "economy/store/StorePopupArgs.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/seasonal/SeasonalEventMenuPopupArgs.h"
#include "liveops/seasonal/SeasonalRewardTiles.h"
#include "platform/ui/Ui.h"
#include "player/network/NetworkController.h"
#include "player/record/UserController.h"
#include "ui/generic/MessagePopup.h"
#include "ui/popup/PopupController.h"
#include "ui/widgets/CountdownLabel.h"

namespace tandix {
namespace {

constexpr const char* BoosterProduct = "seasonalEventBooster";
// The size tag is left open, so the number appended after it is drawn larger than the "x" before
// it.
constexpr const char* MultiplierString = "x<size=150%>";

SeasonalEventController& Seasonal() {
    return *Controllers().SeasonalEventController;
}

}  // namespace

void SeasonalEventIAPOfferPopup::ArrangePopup() {
    SeasonalEventController& event = Seasonal();
    const SeasonalEventIAPBundleDTO& bundle = event.GetSeasonalEventBundleInfo(-1);
    // Bound through CountdownPill while the content is built, so Start must come after that.
    Handle<CountdownLabel> timeLeft;
    const RewardEntries goods = SeasonalBundleEntries(event, bundle);
    const UiList content = {
        Stack({Rays(600).NoInput(), Prize(event.GetEventIcon(), 240),
               Panel(Theme::Red.Plate(), {Label(fmt::format("x{}", event.GetIAPMultiplier()), Theme::Huge.Sized(72))})
                   .Padding({26, 4})
                   .Rotation(-8)
                   .At(Anchor::Center, 180, -100)})
            .Height(380),
        Label(fmt::format("Get a x{} event booster!", event.GetIAPMultiplier()), Theme::Heading.Sized(48)),
        Well({RewardRow(goods, 140, 4)}),
        CountdownPill(timeLeft, CountdownLabel::ClockOrDays),
        OfferButton(bundle.ProductType, "event_iap_popup"),
    };
    Add(Dialog(event.GetEventTitle(), content)
            .Ribbon(Theme::Orange)
            .OnClose(this, &SeasonalEventIAPOfferPopup::OnCloseButtonClicked)
            .Named("seasonal-offer"));
    // The lambda captures nothing and looks the controller up on each call, so it depends on
    // neither this popup nor the local reference.
    timeLeft->Start([] { return Controllers().SeasonalEventController->GetRemainingTimestampToEventFinish(); });
    event.OnEventEnd.Add(this, [this] { ClosePopup(); });
}

void SeasonalEventMultiplierTimeoutWarningPopup::ArrangePopup() {
    SeasonalEventController& event = Seasonal();
    const int index = Args<BoosterMultiplierTimeoutPopupArgs>().BoosterBonusIndex;
    // In seconds. Above 3600 the last argument of GetPrettyTimeText turns true: 3600 still passes
    // false, 7200 passes true.
    const int duration = event.GetBoosterDuration();
    const UiList content = {
        Stack({Rays(520).NoInput(), Prize("⚡", 220),
               Panel(Theme::Red.Plate(),
                     {Label(MultiplierString + fmt::format("{}", event.GetBonusBoosterMultiplierAtIndex(index)),
                            Theme::Huge.Sized(56))
                          .SingleLine()
                          .Named("lost-multiplier")})
                   .Padding({26, 4})
                   .Rotation(-8)
                   .At(Anchor::Center, 170, -90)})
            .Height(320),
        Label("Your multiplier ran out!", Theme::Heading.Sized(48)).Lines(2),
        Label("Add booster time now to keep it.").Lines(2),
        Button(fmt::format("{}   Add {}", event.GetBoosterCoinCost(),
                           TimeController::GetPrettyTimeText(duration, false, duration > 3600)),
               Theme::Pay)
            .WithIcon(Icon::Coin)
            .Named("add-time")
            .OnTap(this, &SeasonalEventMultiplierTimeoutWarningPopup::OnAddTime),
        Button("Let it expire", Theme::Secondary)
            .Named("later")
            .OnTap(this, &SeasonalEventMultiplierTimeoutWarningPopup::OnLetExpire),
    };
    Add(Dialog("Multiplier Lost!", content)
            .Ribbon(Theme::Red)
            .OnClose(this, &SeasonalEventMultiplierTimeoutWarningPopup::OnLetExpire)
            .Named("seasonal-timeout"));
}

// The dialog's close button leads here too, so dismissing the warning gives the step up just as
// "Let it expire" does. Index -1 selects no step.
void SeasonalEventMultiplierTimeoutWarningPopup::OnLetExpire() {
    PlayClickButtonAudio();
    Seasonal().SetCurrentBonusBoosterIndex(-1);
    ClosePopup();
}

// Short of gold, the store comes between, and closing it brings this warning back as it was.
void SeasonalEventMultiplierTimeoutWarningPopup::OnAddTime() {
    PlayClickButtonAudio();
    SeasonalEventController& event = Seasonal();
    UserController& player = *Controllers().UserController;
    const int cost = event.GetBoosterCoinCost();
    // Gold equal to the cost is enough: at a cost of 100, a player with 100 pays and one with 99
    // is sent to the store.
    if (player.GetGold() < cost) {
        StorePopupArgs store{.ShowStoreLocation = ShowStoreLocations::MainMenu};
        // This callback runs after the warning has closed, so it owns a copy of the arguments and
        // does not capture the popup.
        store.OnPopupClose = {Unowned, [again = Args<BoosterMultiplierTimeoutPopupArgs>()] {
                                  Popups().ShowSeasonalEventMultiplierTimeoutWarningPopup(again);
                              }};
        // Nothing has been spent or reset at this point, so the returning warning can still offer
        // the same step.
        return ClosePopup(false, {Unowned, [store] { Popups().ShowStorePopup(store); }});
    }
    player.ConsumeGold(cost, BoosterProduct, BoosterProduct, BoosterProduct, BoosterProduct);
    event.ActivateRVBooster();
    // Set after the booster has started, so the lost step is the one in force whatever the start
    // did to the index.
    event.SetCurrentBonusBoosterIndex(Args<BoosterMultiplierTimeoutPopupArgs>().BoosterBonusIndex);
    ClosePopup();
}

}  // namespace tandix
