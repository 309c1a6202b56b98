#pragma once

#include <array>
#include <deque>
#include <optional>
#include <set>
#include <string>

#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"
#include "platform/sdk/InAppPurchases.h"
#include "player/network/wire/ReturnCodes.h"
#include "player/network/wire/StoreProduct.h"

namespace tandix {

struct InformBattlePassPurchaseResponseDTO;
struct PurchaseResponseDTO;
struct PurchaseReward;

/// The only way to sell something for money. Nothing is granted on the store's word alone: each receipt waits in a
/// queue until the backend has verified it, and only then is it granted and confirmed with the store. Screens call
/// `BuyProduct` and follow the events, which report every purchase, whoever started it.
class PurchaseController : public Component {
public:
    /// By failure reason.
    static constexpr std::array PurchaseFailureMessages = {"Purchase unavailable, try again later.",
                                                           "Purchase pending, try again later.",
                                                           "Product unavailable, try again later.",
                                                           "Signature invalid, try again later.",
                                                           "Purchase cancelled by user.",
                                                           "Payment declined, try again later.",
                                                           "Duplicate transaction, try again later.",
                                                           "Unknown reason, try again later."};
    static const char* GetFailureMessage(PurchaseFailureReason reason) {
        return PurchaseFailureMessages.at(static_cast<std::size_t>(reason));
    }

    Event<> OnPurchaseInitialized;
    Event<> OnPurchaseInitializeFailed;
    /// Just before the store's dialog opens. A purchase that is refused earlier fails without it.
    Event<ProductTypes> OnPurchaseItemStarted;
    /// After a verified purchase has been granted.
    Event<ProductTypes, const PurchasableProduct&, float /*priceInUsd*/, bool /*alreadyPurchased*/,
          const PurchaseReward&, bool /*isTestPurchase*/>
        OnPurchaseItemSucceed;
    /// May be raised inside `BuyProduct`.
    Event<PurchaseFailureReason> OnPurchaseItemFailed;

    using PassInformed = Callback<ReturnCodes, const InformBattlePassPurchaseResponseDTO&>;
    /// A verified pass is granted only once the backend has unlocked its premium track: the pass tells the backend
    /// and answers through the callback. It is joined to this controller as the controllers are wired.
    Event<PassInformed> OnInformBattlePass;

    bool IsInitialized() const { return _isInitialized; }
    void BuyProduct(ProductTypes productType, bool isLevelIAP = false);
    /// Raises `OnPurchaseItemFailed` when it answers false.
    bool CheckBuyRequirements(ProductTypes productType);
    void RestorePurchases(Callback<bool> onComplete);
    /// A receipt of that product is paid for and still waits in the queue: to be verified, or, for the pass, until
    /// the backend has heard of it.
    bool IsPurchasePending(ProductTypes productType) const;

    /// Empty until the store is ready, and for a product it does not have.
    std::string GetProductPriceString(const std::string& productId) const;
    // Null for an unknown id, and the store's own product also until the store is ready.
    const PurchasableProduct* GetProduct(const std::string& productId) const;
    const StoreProduct* FindStoreProductFromProductId(const std::string& productId) const;
    // The receipt under verification, or null.
    const PurchasableProduct* GetCurrentProduct() const { return _currentProduct ? &*_currentProduct : nullptr; }
    const StoreProduct* FindStoreProductFromCurrentProduct() const;

    bool IsSubscriptionProduct(ProductTypes productType) const;
    std::optional<SubscriptionInfo> GetSubscriptionInfo(ProductTypes productType) const;

private:
    static constexpr float ShortestVerificationWait = 0.25f;

    void OnStart() override;
    void OnInitialized();
    void OnInitializeFailed(const std::string& reason, const std::string& message);
    void ProcessPurchase(const PurchasableProduct& product);
    void OnPurchaseFailed(const PurchasableProduct& product, PurchaseFailureReason reason);
    bool HasSubscription(ProductTypes productType) const;

    // PurchaseControllerVerification.cpp
    Task VerifyReceipts();
    void VerifyCurrentProduct();
    /// `isOwed`: this device has sent the receipt before and granted nothing for it.
    void OnVerificationAnswer(const PurchaseResponseDTO& answer, bool isOwed);
    void OnVerificationFailed(const PurchaseResponseDTO& answer);
    void InformBattlePass(bool alreadyPurchased, bool isTestPurchase);
    void FinishPurchase(bool alreadyPurchased, bool isTestPurchase);
    void RetryCurrentProductLater();
    void ConfirmCurrentProduct();
    void ConfirmWithStore();
    static void RecordSpending(const StoreProduct& product);

    // To the developer log and the support log.
    void LogInfo(const std::string& line) const;
    void LogError(const std::string& line) const;
    void Fail(PurchaseFailureReason reason, const std::string& line);

    bool _isInitialized = false;
    bool _isPurchasing = false;  // the store's dialog is open
    bool _isLevelIAP = false;
    float _verificationProductsQueueWaitTime = ShortestVerificationWait;  // real seconds; doubles on every retry
    std::deque<PurchasableProduct> _waitingVerificationProductsQueue;
    std::optional<PurchasableProduct> _currentProduct;  // the queue's head, while it is at the backend
    std::set<std::string> _finishedTransactions;
    ZundLogController _logController{ZundLogLevels::Log, "PurchaseController"};
};

}  // namespace tandix
