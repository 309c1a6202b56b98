/*
 * Sells the premium track and follows one purchase from the press to its outcome. The press goes
 * to the OfferPopup base, whose callbacks return here and are passed on through the functions in
 * BattlePassBuyPopupArgs. _isPurchaseStarted separates a purchase begun in this popup from
 * failures that belong to others. A purchase still pending, at opening or after a failed report,
 * turns the button into a disabled "Pending".
 */
#include "events/battle_pass/BattlePassBuyPopup.h"

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "economy/purchase/PurchaseController.h"
#include "events/battle_pass/BattlePassController.h"
#include "events/battle_pass/BattlePassPopupArgs.h"
#include "platform/ui/Ui.h"
#include "player/network/NetworkController.h"

namespace tandix {
namespace {

// The layout and the press must name the same shop, so both take it from here.
constexpr const char* ShopName = "battle_pass_popup";

// What premium adds, as the buy popup lists it.
Ui Perk(Image picture, std::string_view text) {
    return Row({Picture(std::move(picture)).Size(100), Label(text, Theme::Strong.Sized(40)).AlignLeft().Grow()})
        .Gap(20)
        .FillWidth();
}

}  // namespace

void BattlePassBuyPopup::OnCreate() {
    OfferPopup::OnCreate();
    Controllers().BattlePassController->OnBattlePassPurchaseInformFail.Add(this, [this] {
        // The report can fail after the popup has closed, when there is no button left to change.
        if (!IsClosed()) OnReportFailed();
    });
}

void BattlePassBuyPopup::BuildLayout() {
    const UiList content = {
        Prize(Icon::Crown, 300),
        Label("Unlock the second track of prizes for the whole season!", Theme::Body.Sized(40)),
        Well({Column({Perk(Icon::ChestPurple, "31 premium rewards and 6 big chests"),
                      Perk(Icon::HeartInfinite, "Up to 8 lives instead of 5"),
                      Perk(Icon::NoAds, "No ads while it lasts"),
                      Perk(Icon::Coin, "A bonus bank of 100 gold every 10 levels")})
                  .Gap(14)})
            .Padding(24),
        OfferButton(ProductTypes::BattlePass, ShopName)
            .Named("pass-buy")
            .OnTap(this, [this] { OnPurchaseBattlePassButtonClicked(); }),
    };
    Add(Dialog("Tandix Pass", {Column(content).Gap(24)})
            .Ribbon(Theme::Yellow)
            .OnClose(this, &BattlePassBuyPopup::OnCloseButtonClicked));
    // Checked last, because ShowPending works on _buyButton, which must exist by then.
    if (Controllers().PurchaseController->IsPurchasePending(ProductTypes::BattlePass)) ShowPending();
}

void BattlePassBuyPopup::ShowPending() {
    // Loading ends before the caption changes, and the button stays disabled so that a paid
    // premium is not bought twice.
    _buyButton->SetLoading(false);
    _buyButton->SetCaption("Pending");
    _buyButton->SetInteractable(false);
}

// The first failed report of the purchase begun here ends the wait; the store goes on repeating it.
void BattlePassBuyPopup::OnReportFailed() {
    if (!_isPurchaseStarted || !_buyButton->IsBuying()) return;
    ShowPending();
    ToastPurchaseFailure(PurchaseFailureReason::ExistingPurchasePending);
}

void BattlePassBuyPopup::OnPurchaseBattlePassButtonClicked() {
    OnBuyClicked(*_buyButton, ShopName);
}

void BattlePassBuyPopup::OnPurchaseStarted(ProductTypes productType) {
    // Purchases of other products may be announced here too; they must not mark this one as
    // started.
    if (productType != ProductTypes::BattlePass) return;
    _isPurchaseStarted = true;
    if (const Action onStart = Args<BattlePassBuyPopupArgs>().OnPurchaseBattlePassStart) onStart();
}

void BattlePassBuyPopup::OnPurchaseSucceeded(ProductTypes productType, const PurchaseReward&) {
    if (productType != ProductTypes::BattlePass) return;
    // The caller's function is fetched and run before ClosePopup, while the popup and its
    // arguments are still in use.
    if (const Action onSuccess = Args<BattlePassBuyPopupArgs>().OnPurchaseBattlePassSuccess) onSuccess();
    ClosePopup();
}

void BattlePassBuyPopup::OnPurchaseFailed(PurchaseFailureReason reason) {
    // A failure that arrives before any purchase was started here is ignored, so the player sees
    // no message about something they did not do.
    if (_isPurchaseStarted) OfferPopup::OnPurchaseFailed(reason);
}

}  // namespace tandix
