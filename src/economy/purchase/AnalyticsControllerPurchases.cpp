// The analytics controller's reports of money: purchases, shops, revenue and lifetime value. They read the purchase's
// own records, so they are kept with the purchases.

#include "analytics/AnalyticsController.h"
#include "analytics/attribution/AdjustController.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "analytics/web_to_app/ZedoruzAvuviro.h"
#include "core/ControllerManager.h"
#include "core/time/Calendar.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/rewards/RewardRecords.h"
#include "economy/store/ShowStoreLocations.h"
#include "platform/runtime/Log.h"
#include "player/record/PlayTimeController.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

/// What is left of a price once the store has taken its share.
constexpr float NetShare = 0.7f;

// In rising order, which SendTotalLifeTimeValueEvent needs: it stores each milestone it sends, so
// the highest one has to come last.
constexpr struct {
    int dollars;
    const char* words;
    const char* event;
} LifeTimeValueMilestones[] = {{1, "One Dollar", "one_dollar"}, {3, "Three Dollar", "three_dollar"}};

/// The extra event that some failures get, or null.
const char* FailureEvent(PurchaseFailureReason reason) {
    switch (reason) {
        // Both reasons share one event.
        case PurchaseFailureReason::SignatureInvalid:
        case PurchaseFailureReason::PaymentDeclined: return "purchase_notverified";
        case PurchaseFailureReason::Unknown: return "purchase_unknown";
        default: return nullptr;
    }
}

}  // namespace

// Reports one successful purchase to every service in use here. Firebase, Adjust, the web-to-app
// link and the transaction log get the local price and currency, while the revenue events get
// dollars. Repeated and test purchases are held back at different points.
void AnalyticsController::OnPurchaseItemSucceed(ProductTypes productType, const PurchasableProduct& product,
                                                float priceInUsd, bool alreadyPurchased, const PurchaseReward& rewards,
                                                bool isTestPurchase) {
    // A product that was already owned brings in no money, so nothing at all is sent for it.
    if (alreadyPurchased) return;
    // A test purchase is still reported, but with an amount of 0 so that it does not add to the
    // sums.
    const double amount = isTestPurchase ? 0 : product.metadata.localizedPrice;
    const std::string& currency = product.metadata.isoCurrencyCode;

    FirebaseAnalyticsLogEvent("purchase", {{"currency", currency}, {"productId", product.id}, {"amount", amount}});
    Controllers().AdjustController()->SendInAppPurchaseEvent(productType, product.id, product.transactionID,
                                                             product.receipt, currency, amount, "gold");
    // There may be no instance, in which case this report is skipped.
    if (ZedoruzAvuviro* webToApp = ZedoruzAvuviro::Instance()) {
        webToApp->IAP(product.id, amount, currency, product.transactionID);
    }
    const Product spent{.realCurrency = RealCurrency(currency, static_cast<float>(amount))};
    // The shop is the one last passed to ShopEntered. BuyButton::Buy calls that just before it
    // starts a purchase, if it was given a shop name.
    Transaction(PurchaseRewardToProduct(rewards), spent, product.id, product.transactionID,
                product.metadata.localizedTitle, {}, isTestPurchase,
                {{"shopType", _lastShopEntered}, {"user_global_mission", GetLastMissions()}});
    // Everything below counts as real income or real buying behaviour, so test purchases stop
    // here.
    if (isTestPurchase) return;

    // The dollar price is used because the local one may be in another currency. A price of 10 is
    // reported as 7.
    SendZundTotalRevenueEvent(priceInUsd * NetShare);
    SendTotalLifeTimeValueEvent();
    SendPurchaseInfoWithLevelAndPlayTimeEvent(productType);
}

// Each failure sends the general event to both services, and Firebase gets the reason with it.
// Some reasons add an event of their own, so one failure can be counted under two names.
void AnalyticsController::OnPurchaseItemFailed(PurchaseFailureReason reason) {
    FirebaseAnalyticsLogEvent("purchase_failed", {{"reason", PurchaseController::GetFailureMessage(reason)}});
    SendCSEvent(EventToken("purchase_failed"));
    if (const char* name = FailureEvent(reason)) {
        SendCSEvent(EventToken(name));
        FirebaseAnalyticsLogEvent(name);
    }
}

// Takes the additional data by value, since it adds the user's fields to it and then moves it on.
// Callers can therefore pass a temporary list with just their own entries.
void AnalyticsController::Transaction(const Product& rewardsReceived, const Product& productSpent, Text productId,
                                      Text transactionId, Text transactionName, Text /*transactionType*/,
                                      bool isTestPurchase, AnalyticsData additionalData) {
    const UserController& user = *Controllers().UserController;
    additionalData.Set("user_id", user.GetUserId());
    additionalData.Set("sticker_id", user.GetProfileSticker());
    WexaAnalytics::InAppPurchase({transactionName, rewardsReceived, productSpent, transactionId, productId},
                                 WithProPassFields(std::move(additionalData)), productId, transactionId, "General",
                                 ReceiptStatus::Success, isTestPurchase);
}

// Turns a reward into the item list that the transaction report takes. The two ad removals are
// flags, so they are given as an amount of 1 or 0 to go through the same call as the counted
// rewards. Each power-up becomes an item named after its type.
Product AnalyticsController::PurchaseRewardToProduct(const PurchaseReward& reward) {
    Product product;
    product.AddItemIfAny("remove_ads", "ads", reward.IsRemoveAds ? 1 : 0);
    product.AddItemIfAny("remove_ads_sub", "ads", reward.IsRemoveAdsSubscription ? 1 : 0);
    product.AddItemIfAny("gold", "currency", reward.GoldRewardAmount);
    product.AddItemIfAny("life", "life", reward.LifeRewardAmount);
    product.AddItemIfAny("infinite_life", "life", reward.InfiniteLifeRewardMinutes);
    product.AddItemIfAny("skip_its", "skip_its", reward.SkipItsRewardAmount);
    product.AddItemIfAny("ad_block_time", "Ad_block", reward.AdBlockRewardDuration);
    for (const auto& booster : reward.PowerUpRewardList) {
        product.AddItem(std::string(ToString(booster.powerUpType)), "powerup", booster.powerUpAmount);
    }
    return product;
}

void AnalyticsController::SendPurchaseInfoWithLevelAndPlayTimeEvent(ProductTypes productType) {
    // Rounded down to whole minutes: 150 seconds are reported as 2.
    const int minutesPlayed = Controllers().PlayTimeController->GetCurrentTotalPlayTime() / SecondsPerMinute;
    FirebaseAnalyticsLogEvent("purchase_detailed", {{"product_type", ToString(productType)},
                                                    {"user_level", Controllers().UserController->GetUserLevel()},
                                                    {"total_played_minutes", minutesPlayed}});
}

void AnalyticsController::SendPurchaseStoreLocation(ShowStoreLocations showStoreLocation, ProductTypes productType) {
    WexaAnalytics::DebugEvent("purchase_store_location",
                              {{"storeLocation", ToString(showStoreLocation)}, {"productType", ToString(productType)}});
}

void AnalyticsController::ShopEntered(Text shopName) {
    // Kept after the shop is left, so a later purchase that names no shop is reported under this
    // one.
    _lastShopEntered = shopName;
    WexaAnalytics::ShopEntered(shopName);
}

void AnalyticsController::SendNoAdsPurchasedFromTimeoutReport() {
    WexaAnalytics::DebugEvent("remove_ads_timeout", {{"user_id", Controllers().UserController->GetUserId()}});
}

// Expects revenue with the store's share already taken off, as nothing is deducted here.
void AnalyticsController::SendZundTotalRevenueEvent(float revenue) {
    SendRevenueEvent("zund_total_revenue", revenue);
    Controllers().AdjustController()->SendZundTotalRevenueEvent(revenue);
}

// Sends the advertisement figure alone; the total is not raised from here.
void AnalyticsController::SendZundAdvertisementRevenueEvent(float revenue) {
    SendRevenueEvent("zund_ad_revenue", revenue);
    Controllers().AdjustController()->SendZundAdvertisementRevenueEvent(revenue);
}

// Takes the full price, unlike SendZundTotalRevenueEvent, and deducts the store's share itself. A
// value that is already net would be reduced twice.
void AnalyticsController::SendZundInAppPurchaseRevenueEvent(float revenue) {
    SendZundTotalRevenueEvent(revenue * NetShare);
}

// Only the Firebase half depends on its being available; the other service gets the event either
// way.
void AnalyticsController::SendRevenueEvent(Text name, float revenue) {
    if (IsFirebaseAvailable()) FirebaseAnalyticsLogEvent(name, {{"value", double{revenue}}, {"currency", "USD"}});
    WexaAnalytics::DebugEvent(name, {{"value", revenue}, {"currency", "USD"}});
}

// Sends each milestone that the lifetime value has reached since the last one sent. With 0 sent
// and a value of 3.5, both the 1 and the 3 dollar events go out and 3 is stored. With 1 sent and a
// value of 2.9, nothing happens.
void AnalyticsController::SendTotalLifeTimeValueEvent() {
    UserController& user = *Controllers().UserController;
    const float value = user.GetTotalLifeTimeValue();
    const int lastSent = user.GetLastLifeTimeValueSendPrice();
    for (const auto& milestone : LifeTimeValueMilestones) {
        if (lastSent < milestone.dollars && value >= static_cast<float>(milestone.dollars)) {
            Log::Warning("-----> Sending {} -> {}", milestone.words, value);
            // Stored in the user record, so the next call skips this milestone.
            user.SetLastLifeTimeValueSendPrice(milestone.dollars);
            WexaAnalytics::DebugEvent(milestone.event);
        }
    }
}

}  // namespace tandix
