/*
 * Works out which step of the offer ladder is on sale, supplies that step's product, price, reward
 * and picture, and records purchases. One table holds the contents of the steps, and the static
 * lookups all go through FindStep. The current step is computed anew from the player record at
 * each call, so writing a purchase there is what moves the ladder on. Popup callbacks are relayed
 * to this class's events, which the menu button listens to.
 */
#include "economy/offers/IncrementalOfferController.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/theme/Icon.h"
#include "economy/offers/IncrementalOfferPopup.h"
#include "economy/offers/OfferShowing.h"
#include "economy/purchase/PurchaseController.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// One row of the ladder. The number is at once the enum value, the offset to the product and the
// ending of the store id, so it must agree with all three.
struct Step {
    int number;
    int gold;
    int infiniteLifeMinutes;
    int eachBooster;
    const char* picture;

    IncrementalOfferTypes Type() const { return static_cast<IncrementalOfferTypes>(number); }
};

// In the ladder's order. The steps above 14 have products, but never become current.
constexpr Step Steps[] = {
    {1, 100, 60, 1, Icon::BundleBag},
    {2, 250, 120, 2, Icon::BundleBarrel},
    {3, 300, 240, 3, Icon::ChestOpen},
    {4, 600, 480, 6, Icon::ChestGreenOpen},
    {8, 1000, 720, 10, Icon::ChestSkyBlueOpen},
    {9, 1500, 1080, 15, Icon::ChestOrangeOpen},
    {10, 2500, 1440, 25, Icon::ChestRedOpen},
    {11, 4000, 2160, 40, Icon::ChestOceanBlueOpen},
    {12, 6500, 2880, 65, Icon::ChestPurpleOpen},
    {13, 10000, 3600, 100, Icon::BundleSafe},
    {14, 16000, 5700, 160, Icon::BundleCart},
    {15, 25000, 9000, 250, Icon::BundleCart},
    {16, 36000, 13200, 360, Icon::BundleCart},
    {17, 65000, 24000, 650, Icon::BundleCart},
    {18, 110000, 38400, 1100, Icon::BundleCart},
};

// A number missing from the table gives null: 5 is not found, while 15 is found although it never
// goes on sale.
const Step* FindStep(IncrementalOfferTypes type) {
    const Step* found = std::ranges::find(Steps, type, &Step::Type);
    return found == std::end(Steps) ? nullptr : found;
}

std::string LastShowKey(IncrementalOfferTypes type) {
    return fmt::format("LastShowIncrementalOfferPopupTime_IncrementalOffer{}", static_cast<int>(type));
}

}  // namespace

void IncrementalOfferController::OnStart() {
    Controllers().PurchaseController->OnPurchaseItemSucceed.Add(
        this, [this](ProductTypes productType, const auto&...) { OnPurchaseItemSucceed(productType); });
}

IncrementalOfferTypes IncrementalOfferController::GetCurrentIncrementalOfferType() const {
    // The first step that is both above the last one bought and not in the bought list wins. After
    // step 4 that is 8, as the table has no 5 to 7; if 8 is already in the list, it is 9. Reaching
    // step 14 ends the search, and 14 is returned whether or not it was bought.
    const IncrementalOfferTypes last = Player().GetLastPurchasedIncrementalOfferType();
    for (const Step& step : Steps) {
        if (step.Type() == GetLastIncrementalOfferType()) break;
        const bool isBought = std::ranges::count(Player().GetPurchasedIncrementalOfferTypes(), step.Type()) > 0;
        if (step.Type() > last && !isBought) return step.Type();
    }
    return GetLastIncrementalOfferType();
}

void IncrementalOfferController::ArrangeIncrementalOfferType() {
    const auto& bought = Player().GetPurchasedIncrementalOfferTypes();
    // With a bought list of 1, 2 and 4 and no last step, the search would go back to 3. Taking 4
    // from the end of the list makes it 8.
    if (Player().GetLastPurchasedIncrementalOfferType() == IncrementalOfferTypes::None && !bought.empty()) {
        SetLastPurchasedIncrementalOfferType(bought.back());
    }
}

void IncrementalOfferController::SetLastPurchasedIncrementalOfferType(IncrementalOfferTypes type) {
    Player().SetLastPurchasedIncrementalOfferType(type);
}

bool IncrementalOfferController::IsIncrementalOfferAvailable() const {
    return Player().GetSessionCount() != 1;
}

bool IncrementalOfferController::ShouldShowIncrementalOfferPopupAutomatic() const {
    // The key belongs to the current step, so after a purchase the next step has its own daily
    // showing.
    return IsIncrementalOfferAvailable() && IsDailyShowingDue(LastShowKey(GetCurrentIncrementalOfferType()));
}

void IncrementalOfferController::ShowIncrementalOfferPopupAutomatic() {
    // Read once, so that the recorded step and the one shown are the same.
    const IncrementalOfferTypes current = GetCurrentIncrementalOfferType();
    RecordShowing(LastShowKey(current));
    ShowIncrementalOfferPopup(current);
}

void IncrementalOfferController::ShowIncrementalOfferPopup(IncrementalOfferTypes type) {
    IncrementalOfferPopupArgs args{.IncrementalOfferType = type};
    args.OnPurchaseOfferStart = Relay(this, OnIncrementalOfferPurchaseStart);
    args.OnPurchaseOfferSuccess = Relay(this, OnIncrementalOfferPurchaseSuccess);
    args.OnPopupOpen = Relay(this, OnIncrementalOfferPopupOpen);
    args.OnPopupClose = Relay(this, OnIncrementalOfferPopupClose);
    Popups().ShowIncrementalOfferPopup(args);
}

ProductTypes IncrementalOfferController::GetProductTypeFromIncrementalOfferType(IncrementalOfferTypes type) {
    const Step* step = FindStep(type);
    if (!step) return ProductTypes::IncrementalOffer8;
    // Relies on the product values running without a gap from IncrementalOffer1: step 8 is 7
    // places further on, at IncrementalOffer8.
    return static_cast<ProductTypes>(static_cast<int>(ProductTypes::IncrementalOffer1) + step->number - 1);
}

std::string IncrementalOfferController::GetIncrementalOfferTypePrice(IncrementalOfferTypes type) {
    const Step* step = FindStep(type);
    if (!step) return "-";
    return Controllers().PurchaseController->GetProductPriceString(
        fmt::format("tandix.incrementaloffer{}", step->number));
}

IncrementalOfferReward IncrementalOfferController::GetAppropriateIncrementalOfferReward(IncrementalOfferTypes type) {
    const Step* step = FindStep(type);
    if (!step) return {};
    IncrementalOfferReward reward{step->gold, step->infiniteLifeMinutes};
    using enum PowerUpTypes;
    // Each of the four boosters gets the same amount, and the popup relies on this when it reads
    // only the first entry. Step 8 gives 10 of each.
    for (const PowerUpTypes booster : {Hint, FreezeTime, Magnet, ExtraTime}) {
        reward.PowerUpRewardList.push_back({booster, step->eachBooster});
    }
    return reward;
}

Image IncrementalOfferController::GetAppropriateIncrementalOfferSprite(IncrementalOfferTypes type) {
    const Step* step = FindStep(type);
    return step ? step->picture : Steps[0].picture;
}

void IncrementalOfferController::OnPurchaseItemSucceed(ProductTypes productType) {
    // The range check depends on the ladder's products standing next to each other in the enum,
    // with no other product between them.
    if (productType < ProductTypes::IncrementalOffer1 || productType > ProductTypes::IncrementalOffer18) return;
    // Has to be read before the purchase is added to the list, because adding it makes the search
    // move past this step. The listeners below are then told the step that was bought, not the one
    // that follows.
    const IncrementalOfferTypes step = GetCurrentIncrementalOfferType();
    Player().AddIncrementalOfferTypeToPurchasedSpecialOfferTypes(step);
    OnIncrementalOfferPurchased.Raise(step);
    SetLastPurchasedIncrementalOfferType(step);
}

}  // namespace tandix
