/*
 * Ties the special-day button to SpecialOfferController: a tap opens the popup through it, and its
 * events come back to freeze the counters, fly in the goods and note whether the popup is open.
 * The day is read once at start and used for both the art and the popup.
 */
#include "economy/offers/SpecialOfferBarUI.h"

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/theme/Icon.h"
#include "economy/offers/SpecialOfferController.h"
#include "economy/rewards/RewardController.h"
#include "player/record/UserController.h"

namespace tandix {

SpecialOfferBarUI::SpecialOfferBarUI() : OfferBar(Icon::Gift, "Special", Theme::Red) {}

void SpecialOfferBarUI::OnCreate() {
    OfferBar::OnCreate();
    SetWidgetName("special-offer");
    SetOnTap({this, &SpecialOfferBarUI::OnSpecialOfferButtonClicked});
    SpecialOfferController& offers = *Controllers().SpecialOfferController;
    offers.OnSpecialOfferPurchaseStart.Add(this, [this] { FreezeCounters(); });
    offers.OnSpecialOfferPurchased.Add(this, &SpecialOfferBarUI::OnSpecialOfferPurchased);
    offers.OnSpecialOfferPopupOpen.Add(this, [this] { _isSpecialOfferPopupShowing = true; });
    offers.OnSpecialOfferPopupClose.Add(this, [this] { _isSpecialOfferPopupShowing = false; });
}

// The day's art, and none on no special day.
void SpecialOfferBarUI::OnStart() {
    _currentSpecialOfferType = Controllers().UserController->GetCurrentSpecialOfferType();
    _isSpecialOfferPopupShowing = false;
    // The theme is looked up only for a real day; otherwise the constructor's gift icon gives way
    // to an empty picture.
    SetPicture(_currentSpecialOfferType == SpecialOfferTypes::None
                   ? Image()
                   : SpecialDayTheme(_currentSpecialOfferType).chestImg);
}

void SpecialOfferBarUI::OnSpecialOfferPurchased() {
    const auto bundle = Controllers().RewardController->CalculatePurchaseReward(ProductTypes::SpecialDayOffer);
    // Lives go in as minutes here, unlike BundleContents, which takes hours.
    CollectIntoCounters(bundle.GoldRewardAmount, bundle.InfiniteLifeRewardMinutes);
    SetSpecialOfferBarStatus(false);
}

void SpecialOfferBarUI::OnSpecialOfferButtonClicked() {
    PlayButtonClick();
    // Passes the day read at start, so the popup matches the button's art even if the day has
    // changed since.
    Controllers().SpecialOfferController->ShowSpecialOfferPopup(_currentSpecialOfferType);
}

}  // namespace tandix
