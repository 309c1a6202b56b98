/*
 * Gives the store popups their common frame, their purchase flow and their ways out. A purchase
 * raises the preloader, and success or failure lowers it again. OnPopupInit settles where closing
 * leads, so it has to run before the popup can be closed.
 */
#include "economy/store/StorePopupBase.h"

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/store/StoreTiles.h"
#include "economy/subscription/SubscriptionController.h"
#include "player/record/UserController.h"
#include "ui/generic/MessagePopup.h"
#include "ui/popup/NoMovesPopupArgs.h"
#include "ui/popup/PopupController.h"

namespace tandix {

void StorePopupBase::OnPopupInit() {
    auto& args = Args<StorePopupArgs>();
    if (!args.TimeUpPopup) return;
    // The cast is unchecked, so TimeUpPopup must really hold a NoMovesPopupArgs. The copy lets the
    // callback below reopen that popup after the store's own arguments are gone.
    const auto timeUp = static_cast<const NoMovesPopupArgs&>(*args.TimeUpPopup);
    // Replaces any close callback that the opener had set.
    args.OnPopupClose = {Unowned, [timeUp] { Popups().ShowNoMovesPopup(timeUp); }};
}

void StorePopupBase::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    ClosePopup(!Args<StorePopupArgs>().TimeUpPopup);
}

void StorePopupBase::BuildFrame(const Ui& counter, const Ui& body) {
    const Insets safe = Canvas::SafeInsets();
    // Negative insets reach out past the safe area: a top inset of 40 becomes -40, so the ground
    // and the preloader also cover the strip above it.
    const Insets wholeScreen{-safe.left, -safe.top, -safe.right, -safe.bottom};
    const Ui header = Panel(
        Theme::BarPanel, {counter.At(Anchor::Left, 20, 5), Label("Store", Theme::Title),
                          CloseButton().At(Anchor::Right, -20, 5).OnTap(this, &StorePopupBase::OnCloseButtonClicked)});
    Add(Ground().Cover(wholeScreen));
    Add(Column({header.Justify(Align::Center).Size(StoreWidth + 40, 170), body.Grow()})
            .Gap(0)
            .Padding({0, 16, 0, 0})
            .Fill());
    // Added last, so that it lies over the ground, the header and the body. SetPreloader
    // dereferences this handle, so no purchase may start before the frame is built.
    Add(StorePreloader().Cover(wholeScreen).Bind(_preloader));
}

bool StorePopupBase::OffersSubscription() const {
    return AllowsFreeGold(Location()) && !Args<StorePopupArgs>().TimeUpPopup &&
           Controllers().UserController->GetSubscriptionType() == SubscriptionTypes::None;
}

Ui StorePopupBase::SubscriptionTile() {
    const Ui button =
        Button("Join").Compact().Named("subscription").OnTap(this, &StorePopupBase::OnSubscriptionButtonClicked);
    return BannerTile(Theme::Purple, Icon::Diamond, "Diamond Membership", "No ads and a daily gift", button);
}

void StorePopupBase::OnSubscriptionButtonClicked() {
    PlayClickButtonAudio();
    // Unowned, because the callback has to work once this popup is closing; it captures nothing
    // from it.
    ClosePopup(false, {Unowned, [] { Controllers().SubscriptionController->ShowSubscriptionAdvancedOfferPopup(); }});
}

// Whoever opened the store is not called back: the player left for the message.
void StorePopupBase::ShowNoInternet() {
    ClosePopup(false, {Unowned, [] { Popups().ShowMessagePopup({.Message = "No Internet!"}); }});
}

void StorePopupBase::Buy(ProductTypes productType) {
    PlayClickButtonAudio();
    // Shown before the purchase starts, so that a result arriving at once can still hide it.
    SetPreloader(true);
    Controllers().PurchaseController->BuyProduct(productType);
}

void StorePopupBase::OnPurchaseFailed(PurchaseFailureReason reason) {
    SetPreloader(false);
    ToastPurchaseFailure(reason);
}

}  // namespace tandix
