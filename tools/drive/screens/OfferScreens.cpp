/*
 * Registers named samples of the store's offers: special and incremental offers, flash sales, the
 * piggy bank, the subscription and the club sale. Most functions first put the player or an offer
 * controller into the needed state and then ask the controller for its popup, so the popup opens
 * by the controller's own route. Bars and store entries, which are plain views and not popups, go
 * on a separate ground through ShowAlone.
 */
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "drive/Screens.h"
#include "economy/offers/FlashSalePopup.h"
#include "economy/offers/FlashSaleStoreOfferUI.h"
#include "economy/offers/InAppOfferBarUI.h"
#include "economy/offers/InAppOfferController.h"
#include "economy/offers/IncrementalOfferBarUI.h"
#include "economy/offers/IncrementalOfferController.h"
#include "economy/offers/SpecialOfferBarUI.h"
#include "economy/offers/SpecialOfferController.h"
#include "economy/piggy_bank/PiggyBankBarUI.h"
#include "economy/piggy_bank/PiggyBankCollectPopup.h"
#include "economy/piggy_bank/PiggyBankController.h"
#include "economy/subscription/SubscriptionBarUI.h"
#include "economy/subscription/SubscriptionController.h"
#include "economy/subscription/TandixClubSalePopup.h"
#include "platform/runtime/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {
namespace {

/// A view that the menu would not show just now, on a ground of its own.
void ShowAlone(const Ui& view) {
    // The stack fills the safe area and its padding of 40 keeps the view off the edges.
    CanvasOnGround(CanvasLayer::Popups).SafeArea().Add(Stack({view}).Padding(40).Fill());
}

void WaitForFlashSale(Driver& driver) {
    // The sale is not forced on: the driver waits until the controller itself reports one. Both
    // flash sale samples call this before they show anything.
    driver.WaitUntil("a flash sale", [] { return Controllers().SpecialOfferController->IsFlashSaleAvailable(); });
}

void OpenStarterWindow() {
    // Puts the next offer type back to None, whatever was stored before. The starter popup and the
    // offer bars both need this done before their views are made.
    Controllers().InAppOfferController->SetNextInAppOfferType(InAppOfferTypes::None);
}

// The offer is a template parameter, so each instantiation is a plain function that takes only a
// Driver& and fits the table without a lambda.
template <SpecialOfferTypes Day>
void OpenSpecialOffer(Driver&) {
    Controllers().SpecialOfferController->ShowSpecialOfferPopup(Day);
}

template <IncrementalOfferTypes Step>
void OpenIncrementalOffer(Driver&) {
    Controllers().IncrementalOfferController->ShowIncrementalOfferPopup(Step);
}

template <int Gold>
void OpenPiggyBank(Driver&) {
    // ShowPiggyBankPopup takes no amount, so the gold must be stored first. The samples use 100,
    // 450 and 600 to show the same popup at different fills.
    Player().SetPiggyBankCollectedGoldCount(Gold);
    Controllers().PiggyBankController->ShowPiggyBankPopup();
}

void OpenClubSale(Driver&) {
    // The product is written out here, so the sample does not depend on what the store has on
    // offer.
    const TandixClubProduct product{.productType = "TandixClubOffer1",
                                    .sku = "tandix.fernwick.1299",
                                    .goldRewardAmount = 2500,
                                    .infiniteLifeRewardMinutes = 180,
                                    .skipItsRewardAmount = 10,
                                    .powerUpRewardList = {{PowerUpTypes::Hint, 8}, {PowerUpTypes::FreezeTime, 5}},
                                    .valuePercent = 300};
    // The record is built by hand from the arguments and the popup's template, then queued, where
    // the other popups here are opened by a single Show call.
    Popups().AddPopupToQueue(
        MakePopupRecord(TandixClubSalePopupArgs{.Product = product}, MakePopupTemplate<TandixClubSalePopup>()));
}

const Screens OfferScreens{
    {"InAppOfferPopup", Stage::Menu,
     [](Driver&) {
         OpenStarterWindow();
         Controllers().InAppOfferController->ShowInAppOfferPopup(InAppOfferTypes::StarterOffer);
     }},
    {"IncrementalOfferPopup", Stage::Menu, OpenIncrementalOffer<IncrementalOfferTypes::IncrementalOffer1>},
    {"IncrementalOfferPopupTop", Stage::Menu, OpenIncrementalOffer<IncrementalOfferTypes::IncrementalOffer14>},
    {"SpecialOfferPopup", Stage::Menu, OpenSpecialOffer<SpecialOfferTypes::Christmas>},
    {"SpecialOfferPopupValentinesDay", Stage::Menu, OpenSpecialOffer<SpecialOfferTypes::ValentinesDay>},
    {"SpecialOfferPopupHalloween", Stage::Menu, OpenSpecialOffer<SpecialOfferTypes::Halloween>},
    {"SpecialOfferPopupEaster", Stage::Menu, OpenSpecialOffer<SpecialOfferTypes::Easter>},
    {"FlashSalePopup", Stage::Menu,
     [](Driver& driver) {
         WaitForFlashSale(driver);
         Controllers().SpecialOfferController->ShowFlashSalePopup();
     }},
    {"FlashSaleStoreOfferUI", Stage::Menu,
     [](Driver& driver) {
         WaitForFlashSale(driver);
         ShowAlone(View<FlashSaleStoreOfferUI>());
     }},
    {"OfferBars", Stage::Menu,
     [](Driver&) {
         OpenStarterWindow();
         // The piggy bank's bar is created without an amount, so the gold is stored before the
         // grid is built.
         Player().SetPiggyBankCollectedGoldCount(350);
         // Five bars in three columns make one full row and a second row of two.
         ShowAlone(Grid(3, {View<InAppOfferBarUI>(), View<IncrementalOfferBarUI>(), View<SpecialOfferBarUI>(),
                            View<PiggyBankBarUI>(), View<SubscriptionBarUI>()})
                       .Gap(60));
     }},
    {"PiggyBankPopup", Stage::Menu, OpenPiggyBank<450>},
    {"PiggyBankPopupFilling", Stage::Menu, OpenPiggyBank<100>},
    {"PiggyBankPopupFull", Stage::Menu, OpenPiggyBank<600>},
    {"PiggyBankCollectPopup", Stage::Menu,
     [](Driver&) {
         // Only a player who has the bank gets this popup, and only then does it fill the bank.
         if (!Controllers().PiggyBankController->IsPiggyBankAvailable()) Player().SetUserLevel(5);
         // Stored whether or not the level had to be raised. The popup is given empty arguments,
         // so the 300 can reach it only through the player's record.
         Player().SetPiggyBankCollectedGoldCount(300);
         Popups().ShowPiggyBankCollectPopup({});
     }},
    {"SubscriptionBasicOfferPopup", Stage::Menu,
     [](Driver&) { Controllers().SubscriptionController->ShowSubscriptionBasicOfferPopup(); }},
    {"SubscriptionAdvancedOfferPopup", Stage::Menu,
     [](Driver&) { Controllers().SubscriptionController->ShowSubscriptionAdvancedOfferPopup(); }},
    {"SubscriptionRewardPopup", Stage::Menu,
     [](Driver&) { Controllers().SubscriptionController->ShowSubscriptionRewardPopup({}, {}); }},
    {"TandixClubSalePopup", Stage::Menu, OpenClubSale},
};

}  // namespace
}  // namespace tandix
