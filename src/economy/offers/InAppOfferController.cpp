/*
 * Decides when the starter offer may be shown, opens its time window and records its purchase. The
 * offer type, the end of the window and the purchases live in the player record; this class only
 * reads and writes them there. ShowInAppOfferPopup relays the popup's callbacks to the
 * controller's own events, so the menu button listens here and not to the popup. Purchases arrive
 * from the purchase controller, whichever screen started them.
 */
#include "economy/offers/InAppOfferController.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/time/TimeController.h"
#include "economy/offers/InAppOfferPopup.h"
#include "economy/offers/OfferShowing.h"
#include "economy/purchase/PurchaseController.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr int WindowMinutes = 2880;

bool IsFirstSession() {
    return Player().GetSessionCount() == 1;
}

// Each type has its own key, such as "LastShowInAppOfferPopupTime_StarterOffer". The name from
// ToString is part of it, so changing that text would lose track of the last showing.
std::string LastShowKey(InAppOfferTypes type) {
    return fmt::format("LastShowInAppOfferPopupTime_{}", ToString(type));
}

}  // namespace

std::string_view ToString(InAppOfferTypes type) {
    return type == InAppOfferTypes::StarterOffer ? "StarterOffer" : "None";
}

void InAppOfferController::OnStart() {
    Controllers().PurchaseController->OnPurchaseItemSucceed.Add(
        this, [this](ProductTypes productType, const auto&...) { OnPurchaseItemSucceed(productType); });
}

void InAppOfferController::ArrangeInAppOfferType() {
    if (IsFirstSession()) return;
    const InAppOfferTypes current = Player().GetCurrentInAppOfferType();
    // Either condition is enough: no current offer, or a window with no time left.
    if (current == InAppOfferTypes::None || IsInAppOfferFinished()) SetNextInAppOfferType(current);
}

void InAppOfferController::SetNextInAppOfferType(InAppOfferTypes current) {
    const InAppOfferTypes next = GetNextInAppOfferType(current);
    // With the beginner bundle already bought there is no next offer, and the recorded type and
    // end time stay as they were.
    if (next == InAppOfferTypes::None) return;
    Player().SetCurrentInAppOfferType(next);
    Player().SetInAppOfferEndTimestamp(Controllers().TimeController->AddMinutesToCurrentTimestamp(WindowMinutes));
}

InAppOfferTypes InAppOfferController::GetNextInAppOfferType(InAppOfferTypes) const {
    return Player().IsBeginnerBundlePurchased() ? InAppOfferTypes::None : InAppOfferTypes::StarterOffer;
}

int InAppOfferController::GetRemainingTimestampToInAppOfferFinish() const {
    const int now = Controllers().TimeController->GetServerUTCTimestamp();
    // Raising the end to at least now keeps the result from going negative: an end of 1300 at 1000
    // leaves 300, while an end of 1000 at 1300 leaves 0.
    return std::max(Player().GetInAppOfferEndTimestamp(), now) - now;
}

bool InAppOfferController::IsInAppOfferAvailable() const {
    if (IsFirstSession()) return false;
    const InAppOfferTypes current = Player().GetCurrentInAppOfferType();
    if (current <= InAppOfferTypes::None) return false;
    return std::ranges::count(Player().GetPurchasedInAppOfferTypes(), current) == 0 && !IsInAppOfferFinished();
}

bool InAppOfferController::ShouldShowInAppOfferPopupAutomatic() const {
    if (IsFirstSession()) return false;
    const InAppOfferTypes current = Player().GetCurrentInAppOfferType();
    return current > InAppOfferTypes::None && IsDailyShowingDue(LastShowKey(current));
}

void InAppOfferController::ShowInAppOfferPopupAutomatic() {
    const InAppOfferTypes current = Player().GetCurrentInAppOfferType();
    // Only the automatic path records a showing, so opening the popup from the menu button does
    // not use up the day's automatic one.
    RecordShowing(LastShowKey(current));
    ShowInAppOfferPopup(current);
}

void InAppOfferController::ShowInAppOfferPopup(InAppOfferTypes type) {
    InAppOfferPopupArgs args{.InAppOfferType = type};
    args.OnPurchaseOfferStart = Relay(this, OnInAppOfferPurchaseStart);
    args.OnPurchaseOfferSuccess = Relay(this, OnInAppOfferPurchaseSuccess);
    args.OnPopupOpen = Relay(this, OnInAppOfferPopupOpen);
    args.OnPopupClose = Relay(this, OnInAppOfferPopupClose);
    Popups().ShowInAppOfferPopup(args);
}

void InAppOfferController::OnPurchaseItemSucceed(ProductTypes productType) {
    if (productType != ProductTypes::BeginnerBundle) return;
    // The event and the closing of the window depend on the starter offer being current; the
    // purchased list below is written for any success of the bundle.
    if (Player().GetCurrentInAppOfferType() == InAppOfferTypes::StarterOffer) {
        OnInAppOfferPurchased.Raise(InAppOfferTypes::StarterOffer);
        // An end time of now brings the remaining time to 0, which counts as finished.
        Player().SetInAppOfferEndTimestamp(Controllers().TimeController->GetServerUTCTimestamp());
    }
    Player().AddInAppOfferTypeToPurchasedInAppOfferTypes(InAppOfferTypes::StarterOffer);
}

}  // namespace tandix
