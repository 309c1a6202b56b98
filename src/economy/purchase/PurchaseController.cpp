/*
 * Runs the store's side of a sale: it registers the catalogue, starts purchases and queues the
 * receipts that come back. `OnStart` hands the store its callbacks, and `OnInitialized` opens the
 * controller for buying and starts the `VerifyReceipts` loop, which works through the queue.
 * `BuyProduct` sets `_isPurchasing`, and the store's answer, through `ProcessPurchase` or
 * `OnPurchaseFailed`, clears it. Refused and failed purchases end in `Fail`, which logs and raises
 * `OnPurchaseItemFailed`.
 */
#include "economy/purchase/PurchaseController.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/events/EventSystemController.h"
#include "core/support/SupportLogController.h"
#include "core/util/BoolText.h"
#include "core/util/CommonUtil.h"
#include "platform/runtime/Global.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/ProductCatalogue.h"
#include "player/record/UserController.h"

namespace tandix {

namespace {

using enum PurchaseFailureReason;

InAppPurchases& Store() {
    return Service<InAppPurchases>();
}

// The enumerator's number picks the name, so the array has to keep the order of
// `PurchaseFailureReason`, as `PurchaseFailureMessages` does. A reason outside the eight makes
// `at` throw.
const char* ReasonName(PurchaseFailureReason reason) {
    constexpr std::array Names = {
        "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
        "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
    return Names.at(static_cast<std::size_t>(reason));
}

}  // namespace

void PurchaseController::OnStart() {
    Controllers().EventSystemController->SubscribeToEvent<RestorePurchasesEvent>(
        {this, [this](const RestorePurchasesEvent& event) { RestorePurchases(event.OnComplete); }});
    std::vector<InAppPurchases::Definition> products;
    for (const StoreProduct& row : ProductCatalogue()) {
        // The cast carries the number over unchanged, so `StoreProductTypes` and
        // `InAppPurchases::Kind` must number their members alike.
        products.push_back({row.ProductIdGoogle, static_cast<InAppPurchases::Kind>(row.StoreProductType),
                            row.ProductName, row.PriceUSD});
    }
    Store().Initialize(products, {.onInitialized = {this, &PurchaseController::OnInitialized},
                                  .onInitializeFailed = {this, &PurchaseController::OnInitializeFailed},
                                  .onProcessPurchase = {this, &PurchaseController::ProcessPurchase},
                                  .onPurchaseFailed = {this, &PurchaseController::OnPurchaseFailed}});
}

void PurchaseController::OnInitialized() {
    LogInfo("Initialized successfully");
    // Set before the events go out, because `GetProduct` answers null until then and a listener
    // that asks for a price would get an empty string.
    _isInitialized = true;
    Controllers().EventSystemController->SendEvent(PurchaseInitializedEvent());
    OnPurchaseInitialized.Raise();
    Run(VerifyReceipts());
}

void PurchaseController::OnInitializeFailed(const std::string& reason, const std::string& message) {
    const std::string line = "OnInitializeFailed InitializationFailureReason:" + reason;
    if (!message.empty()) LogError(line + " " + message);
    LogError(line);
    OnPurchaseInitializeFailed.Raise();
}

bool PurchaseController::CheckBuyRequirements(ProductTypes productType) {
    // The whole table is computed before the loop looks at it, so no test may count on an earlier
    // one having passed: `HasSubscription` also runs for a product the catalogue lacks. The first
    // refused row gives the reason. Offline with another purchase open, for example, the caller
    // hears `PurchasingUnavailable`, not `ExistingPurchasePending`.
    const struct {
        bool isRefused;
        PurchaseFailureReason reason;
        const char* text;
    } checks[] = {
        {!IsInitialized(), PurchasingUnavailable, "Not initialized!"},
        {!Controllers().NetworkController->IsNetworkConnected(), PurchasingUnavailable, "No Internet Connection!"},
        {Controllers().UserController->Token.empty(), PurchasingUnavailable, "No Token!"},
        {_isPurchasing, ExistingPurchasePending, "Other Product Buying!"},
        {!FindStoreProduct(productType), ProductUnavailable, "Invalid Product Type!"},
        {HasSubscription(productType), ProductUnavailable, "Already Have Subscription!"},
        // The store sells the pass again each season, so only this stops a second payment for one premium.
        {productType == ProductTypes::BattlePass && IsPurchasePending(productType), ExistingPurchasePending,
         "Premium Paid, Waiting For The Backend!"},
    };
    for (const auto& [isRefused, reason, text] : checks) {
        if (!isRefused) continue;
        Fail(reason, fmt::format("CheckBuyRequirements -> {}", text));
        return false;
    }
    return true;
}

void PurchaseController::BuyProduct(ProductTypes productType, bool isLevelIAP) {
    _isLevelIAP = isLevelIAP;
    if (!CheckBuyRequirements(productType)) return;
    // The row exists, since the requirements were checked just above. The store's own product is a
    // separate matter and can still be absent or not for sale.
    const PurchasableProduct* product = GetProduct(FindStoreProduct(productType)->ProductIdGoogle);
    if (!product || !product->availableToPurchase) {
        return Fail(ProductUnavailable,
                    "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    }
    OnPurchaseItemStarted.Raise(productType);
    LogInfo(fmt::format("Purchasing product asychronously: '{}'", product->id));
    // Set before the store is called: were it set afterwards, an answer that came inside the call
    // would be overwritten, and later purchases would be refused as pending.
    _isPurchasing = true;
    Store().InitiatePurchase(product->id);
}

// Takes a receipt from the store and only queues it; the reward comes later, from
// `FinishPurchase`. A receipt that fails one of the tests is neither queued nor confirmed here.
void PurchaseController::ProcessPurchase(const PurchasableProduct& product) {
    _isPurchasing = false;
    LogInfo("OnProcessPurchase -> Definition ID: " + product.id);
    if (!product.hasReceipt) return Fail(Unknown, "No Receipt");
    if (!product.availableToPurchase) return Fail(PurchasingUnavailable, "Not Available To Purchase");
    // Code that works on the queue dereferences the catalogue row of a receipt without a test, so
    // an unknown id must not get past this point.
    if (!FindStoreProduct(product.id)) return Fail(ProductUnavailable, "Invalid Store Product");
    LogInfo("Waiting for verification -> " + product.id);
    // The queue keeps its own copy. New receipts join at the back, which leaves the head alone
    // while it is being verified.
    _waitingVerificationProductsQueue.push_back(product);
}

// Also the way a cancelled purchase ends. The flag is cleared before `Fail` raises the event, so a
// listener may start another purchase at once.
void PurchaseController::OnPurchaseFailed(const PurchasableProduct& product, PurchaseFailureReason reason) {
    _isPurchasing = false;
    Fail(reason, fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}",
                             product.storeSpecificId, ReasonName(reason)));
}

void PurchaseController::RestorePurchases(Callback<bool> onComplete) {
    const bool isApple = Store().GetStore() == InAppPurchases::Store::Apple;
    const bool isGoogle = Store().GetStore() == InAppPurchases::Store::GooglePlay;
    LogInfo(fmt::format("Restore Purchased Clicked. Is Apple Store: {} - Is Google Play Store: {}", BoolText(isApple),
                        BoolText(isGoogle)));
    // On another store, or before the store is ready, the callback gets false at once and nothing
    // is asked of the store.
    if (!IsInitialized() || !(isApple || isGoogle)) {
        LogError(IsInitialized() ? "RestorePurchases FAIL. Not supported on this platform. Current = " +
                                       CommonUtil::GetCurrentPlatform()
                                 : "RestorePurchases FAIL. Not initialized.");
        return onComplete(false);
    }
    if (isApple) LogInfo("RestorePurchases started ...");
    const auto onAnswer = [this, onComplete](bool succeeded) {
        LogInfo(
            fmt::format("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                        BoolText(succeeded)));
        // Tells only whether the restore itself succeeded, not whether there was anything to
        // restore.
        onComplete(succeeded);
    };
    Store().RestoreTransactions({this, onAnswer});
}

const PurchasableProduct* PurchaseController::GetProduct(const std::string& productId) const {
    return IsInitialized() ? Store().FindProduct(productId) : nullptr;
}

std::string PurchaseController::GetProductPriceString(const std::string& productId) const {
    const PurchasableProduct* product = GetProduct(productId);
    return product ? product->metadata.localizedPriceString : "";
}

const StoreProduct* PurchaseController::FindStoreProductFromProductId(const std::string& productId) const {
    return FindStoreProduct(productId);
}

bool PurchaseController::IsPurchasePending(ProductTypes productType) const {
    // The queue knows store ids, so each is mapped to its product type through the catalogue. The
    // receipt at the backend counts too, because it stays at the head of the queue until it is
    // settled.
    return std::ranges::any_of(_waitingVerificationProductsQueue, [productType](const PurchasableProduct& product) {
        const StoreProduct* row = FindStoreProduct(product.id);
        return row && row->ProductType == productType;
    });
}

const StoreProduct* PurchaseController::FindStoreProductFromCurrentProduct() const {
    return _currentProduct ? FindStoreProduct(_currentProduct->id) : nullptr;
}

bool PurchaseController::IsSubscriptionProduct(ProductTypes productType) const {
    const StoreProduct* row = FindStoreProduct(productType);
    // False for a subscription too until the store is ready, so `HasSubscription` cannot be relied
    // on before that.
    return IsInitialized() && row && row->StoreProductType == StoreProductTypes::Subscription;
}

std::optional<SubscriptionInfo> PurchaseController::GetSubscriptionInfo(ProductTypes productType) const {
    if (!IsSubscriptionProduct(productType)) return std::nullopt;
    const PurchasableProduct* product = GetProduct(FindStoreProduct(productType)->ProductIdGoogle);
    // Without a receipt there is nothing to read subscription details from, so a product that was
    // never bought ends here with no value.
    if (!product || !product->availableToPurchase || !product->hasReceipt) return std::nullopt;

    const std::optional<SubscriptionInfo> info = Store().GetSubscriptionInfo(*product);
    if (!info) {
        _logController.Log("The subscription information of this product could not be retrieved.");
        return std::nullopt;
    }
    _logController.Log(fmt::format(
        "Is Subscribed -> {} - Is Expired -> {} - Is Cancelled -> {} - Remaining Time -> {} - Expire Date -> {}",
        info->isSubscribed, info->isExpired, info->isCancelled, info->remainingTime, info->expireDate));
    return info;
}

// A subscription whose receipt still waits for verification counts too.
bool PurchaseController::HasSubscription(ProductTypes productType) const {
    const auto isSubscription = [this](const PurchasableProduct& receipt) {
        // Needs no null test, as `ProcessPurchase` queues only receipts that have a catalogue row.
        return IsSubscriptionProduct(FindStoreProduct(receipt.id)->ProductType);
    };
    // The queue is searched for a subscription of any type, not just the one asked about. While a
    // weekly pack waits for verification, a yearly one is therefore refused as well.
    return IsSubscriptionProduct(productType) &&
           (GetSubscriptionInfo(productType) || std::ranges::any_of(_waitingVerificationProductsQueue, isSubscription));
}

void PurchaseController::LogInfo(const std::string& line) const {
    _logController.Log(line);
    Controllers().SupportLogController->Log(line, "PurchaseController");
}

void PurchaseController::LogError(const std::string& line) const {
    _logController.Log(line);
    Controllers().SupportLogController->Log(line, "PurchaseController", SupportLogType::ERROR);
}

// Listeners run before this returns, so a caller has to bring its own state up to date first.
void PurchaseController::Fail(PurchaseFailureReason reason, const std::string& line) {
    LogError(line);
    OnPurchaseItemFailed.Raise(reason);
}

}  // namespace tandix
