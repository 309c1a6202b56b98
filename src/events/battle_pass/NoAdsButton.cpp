/*
 * Offers the battle pass from the side menu: a tap opens the purchase popup, and the button hides
 * once a purchase of the pass succeeds.
 */
#include "events/battle_pass/NoAdsButton.h"

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "economy/purchase/PurchaseController.h"
#include "events/battle_pass/BattlePassPopupArgs.h"
#include "player/network/wire/ProductTypes.h"
#include "ui/popup/PopupController.h"

namespace tandix {

NoAdsButton::NoAdsButton() : SideButton(Icon::NoAds, "No Ads", Theme::Orange) {}

void NoAdsButton::OnCreate() {
    SetWidgetName("no-ads");
    SetOnTap([] { Popups().ShowBattlePassBuyPopup(std::make_shared<BattlePassBuyPopupArgs>()); });
    // Purchases of every product arrive here; the generic lambda takes the product and ignores the
    // event's other arguments.
    Controllers().PurchaseController->OnPurchaseItemSucceed.Add(this, [this](ProductTypes product, auto&&...) {
        if (product == ProductTypes::BattlePass) SetVisible(false);
    });
}

}  // namespace tandix
