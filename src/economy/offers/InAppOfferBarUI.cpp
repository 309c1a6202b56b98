/*
 * Runs the starter offer's menu button: its caption counts down, a tap opens the popup, and a
 * purchase is collected into the counters. The offer's controller drives it through events, which
 * OnCreate subscribes to once. OnEnable rereads the offer type for each showing, and both the tap
 * and the freezing of the counters use that copy. When the time runs out, OnUpdate hides the
 * button and closes the offer's popup if it is open.
 */
#include "economy/offers/InAppOfferBarUI.h"

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "economy/offers/InAppOfferController.h"
#include "economy/rewards/RewardController.h"
#include "platform/runtime/Log.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {

InAppOfferBarUI::InAppOfferBarUI() : OfferBar(Icon::Gift, "", Theme::Blue) {}

void InAppOfferBarUI::OnCreate() {
    // The base subscribes the release of the counters to both purchase outcomes. Without it,
    // nothing here would undo the freeze after a failed purchase.
    OfferBar::OnCreate();
    SetWidgetName("starter-offer");
    SetOnTap({this, &InAppOfferBarUI::OnInAppOfferButtonClicked});

    InAppOfferController& offer = *Controllers().InAppOfferController;
    offer.OnInAppOfferPurchaseStart.Add(this, [this] {
        if (_currentInAppOfferType == InAppOfferTypes::StarterOffer) FreezeCounters();
    });
    offer.OnInAppOfferPopupOpen.Add(this, [this] { _isInAppOfferPopupShowing = true; });
    offer.OnInAppOfferPopupClose.Add(this, [this] { _isInAppOfferPopupShowing = false; });
    offer.OnInAppOfferPurchased.Add(this, &InAppOfferBarUI::OnInAppOfferPurchased);
}

void InAppOfferBarUI::OnEnable() {
    _currentInAppOfferType = Controllers().UserController->GetCurrentInAppOfferType();
    // A flag left over from an earlier showing would let OnUpdate close a popup that is not this
    // offer's.
    _isInAppOfferPopupShowing = false;
}

void InAppOfferBarUI::OnUpdate() {
    const int seconds = Controllers().InAppOfferController->GetRemainingTimestampToInAppOfferFinish();
    // The time is read at every update, but the caption is formatted and set only when the second
    // changes.
    if (std::exchange(_shownSeconds, seconds) != seconds)
        SetCaption(TimeController::GetPrettyTimeTextAlternate(seconds));
    if (seconds > 0) return;
    SetInAppOfferBarStatus(false);
    if (_isInAppOfferPopupShowing) Popups().CloseActivePopup(true);
}

void InAppOfferBarUI::OnInAppOfferPurchased(InAppOfferTypes type) {
    // A hidden bar collects nothing into the counters, but the status below is set either way.
    if (IsVisible() && type == InAppOfferTypes::StarterOffer) {
        const auto bundle = Controllers().RewardController->CalculatePurchaseReward(ProductTypes::BeginnerBundle);
        CollectIntoCounters(bundle.GoldRewardAmount, bundle.InfiniteLifeRewardMinutes);
    }
    SetInAppOfferBarStatus(false);
}

void InAppOfferBarUI::OnInAppOfferButtonClicked() {
    PlayButtonClick();
    Log::Info("InterMAB opening in app offer type: {}", ToString(_currentInAppOfferType));
    Controllers().InAppOfferController->ShowInAppOfferPopup(_currentInAppOfferType);
}

}  // namespace tandix
