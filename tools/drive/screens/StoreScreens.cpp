/*
 * Opens the store, purchase, life, chest and reward screens on the menu stage with sample amounts.
 * Most samples fill an argument record and hand it to a popup call; the popups without such a call
 * are queued by type, and the store menu page is reached by an event. Some openers first change
 * the player's lives or diamonds, or start a purchase, so they leave more behind than a popup.
 */
#include "core/ControllerManager.h"
#include "core/events/EventSystemController.h"
#include "drive/Driver.h"
#include "drive/Screens.h"
#include "economy/chest/ChestRewardPopup.h"
#include "economy/gold/DiamondBarUI.h"
#include "economy/gold/GoldHelpPopup.h"
#include "economy/lives/LifeController.h"
#include "economy/offers/RemoveAdsPopup.h"
#include "economy/purchase/GenericIapPopup.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/purchase/PurchaseResponsePopup.h"
#include "economy/rewards/GenericRewardPopUpArgs.h"
#include "economy/rewards/RewardController.h"
#include "economy/store/StorePopup.h"
#include "platform/runtime/Scenes.h"
#include "player/record/UserController.h"
#include "ui/menu/MenuUI.h"
#include "ui/popup/LifePopupArgs.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {

namespace {

// Shared by the purchase popup and the reward popup, so a change here shows in both samples.
constexpr BundleAmounts SampleBundle{.Freeze = 2, .Lives = 120, .Coins = 1000, .Hint = 3, .Skipit = 5, .Adblock = 1800};

/// For the popups that no entry point shows.
template <class PopupClass, class Record>
void Queue(Record args) {
    Popups().AddPopupToQueue(MakePopupRecord(std::move(args), MakePopupTemplate<PopupClass>()));
}

void OpenLifePopup(Driver&) {
    // The lives are taken before the popup is shown, so that it opens on the reduced count.
    Controllers().LifeController->LooseLife(8);
    // One entry carries a sender's name and the other leaves it empty, so the inbox shows both
    // kinds of row.
    Controllers().UserController->SetLifeInventory({{"sample-1", LifeEarnTypes::GuildHelpRequest, "", "Marigold", 1},
                                                    {"sample-2", LifeEarnTypes::StarChest, "", "", 1}});
    Popups().ShowLifePopup({.MenuUI = Scenes::Root().FindInChildren<MenuUI>()});
}

void OpenChest(Driver&) {
    // Captures nothing, so the popup can keep it and call it after OpenChest has returned. It
    // claims the total and ignores the second argument.
    const auto grant = [](const ItemRewards& total, const ItemRewards&) {
        Controllers().RewardController->ClaimQuestRewardChest(total, "star_chest");
    };
    Popups().ShowChestRewardPopup({.ChestType = ChestTypes::CollectStar,
                                   .ChestReward = {24, 0, {{PowerUpTypes::ExtraTime, 1}, {PowerUpTypes::Magnet, 1}}},
                                   .RVRewards = {5, 0, {{PowerUpTypes::Hint, 1}}},
                                   .RVLimit = Controllers().UserController->GetChestRVLimit(),
                                   .ChestGemColor = ChestColor::PURPLE,
                                   .OnQuestChestOpen = grant});
}

void OpenStoreMenuPage(Driver&) {
    Controllers().EventSystemController->SendEvent(ShowMenuPageEvent(MenuPages::StoreMenu));
}

void OpenIapPopup(Driver&) {
    GenericIapPopUpArgs args{.Adremove = 1, .OfferId = "tandix.superbundle"};
    // Assigns only the BundleAmounts base, so Adremove and OfferId from the line above are kept. A
    // designated initializer cannot name members of a base, hence the separate step.
    static_cast<BundleAmounts&>(args) = SampleBundle;
    Popups().ShowGenericIapPopup(args);
}

void OpenRewardPopup(Driver&) {
    GenericRewardPopUpArgs args;
    static_cast<BundleAmounts&>(args) = SampleBundle;
    Popups().ShowGenericRewardPopup(args);
}

void OpenVideoRewardPopup(Driver&) {
    GenericRewardPopUpArgs args{.Context = "CSRewardVideo"};
    // Coins belongs to the base as well, so it is set by assignment and not beside Context.
    args.Coins = 50;
    Popups().ShowGenericRewardPopup(args);
}

void OpenDiamondBar(Driver&) {
    Canvas* canvas = Canvas::Create(Scenes::Root(), CanvasLayer::Popups);
    canvas->Add(Ground());
    // The player's balance grows first, then the bar is told to collect; both lines must use the
    // same 12, or the bar would show another gain than the player got.
    Controllers().UserController->AddDiamond(12);
    canvas->SafeArea().Add(View<DiamondBarUI>())->CollectDiamond(12);
}

// Paired samples differ only in their arguments or follow-up taps: the failed purchase response,
// for example, passes an empty record where the successful one sets IsPurchaseSuccess.
const Screens StoreScreens{
    {"LifePopup", Stage::Menu, OpenLifePopup},
    {"GoldHelpPopup", Stage::Menu, [](Driver&) { Popups().ShowGoldHelpPopup({.GoldHelp = 35}); }},
    {"DiamondBarUI", Stage::Menu, OpenDiamondBar},
    {"ChestRewardPopup", Stage::Menu, OpenChest},
    {"ChestRewardPopupOpened", Stage::Menu,
     [](Driver& driver) {
         // Reuses the closed chest sample, then waits a second so that the claim button is there
         // to tap, and two more for the opening to play.
         OpenChest(driver);
         for (const char* command : {"wait 1", "tap #claim", "wait 2"}) driver.Do(command);
     }},
    {"GenericIapPopup", Stage::Menu, OpenIapPopup},
    {"GenericRewardPopup", Stage::Menu, OpenRewardPopup},
    {"GenericRewardPopupVideo", Stage::Menu, OpenVideoRewardPopup},
    {"PurchaseValidatingPopup", Stage::Menu, [](Driver&) { Popups().ShowPurchaseValidationPopup(); }},
    {"PurchaseResponsePopup", Stage::Menu,
     [](Driver&) { Popups().ShowPurchaseResponsePopup({.IsPurchaseSuccess = true}); }},
    {"PurchaseResponsePopupFail", Stage::Menu, [](Driver&) { Popups().ShowPurchaseResponsePopup({}); }},
    {"LocalPurchaseDialog", Stage::Menu,
     [](Driver&) { Controllers().PurchaseController->BuyProduct(ProductTypes::MegaBundle); }},
    {"StoreMenuPage", Stage::Menu, OpenStoreMenuPage},
    {"StorePage", Stage::Menu, [](Driver&) { Popups().ShowStorePopup({}); }},
    {"StorePageFull", Stage::Menu,
     [](Driver& driver) {
         Popups().ShowStorePopup({});
         // The wait lets the page come up before the tap looks for its button.
         for (const char* command : {"wait 1", "tap #more-offers"}) driver.Do(command);
     }},
    {"StorePopup", Stage::Menu, [](Driver&) { Queue<StorePopup>(StorePopupArgs{}); }},
    {"RemoveAdsPopup", Stage::Menu, [](Driver&) { Queue<RemoveAdsPopup>(RemoveAdsPopupArgs{}); }},
};

}  // namespace

}  // namespace tandix
