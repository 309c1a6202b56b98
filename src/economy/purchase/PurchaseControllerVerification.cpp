/*
 * Takes queued receipts one at a time through the backend, grants what they paid for and confirms
 * them with the store. `VerifyReceipts` copies the queue's head into `_currentProduct`, and the
 * loop stands still until that is reset, so each path through an answer must end in a reset. A
 * stage kept in the preferences for each transaction lets a later run tell an unpaid receipt from
 * a granted one. Failed receipts are retried with a growing wait, and are given up after a refusal
 * or a week.
 */
#include <algorithm>

#include <fmt/core.h>

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/config/ConfigController.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/rewards/RewardController.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Saturating.h"
#include "platform/storage/Prefs.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/PaymentRecords.h"
#include "player/network/wire/ProductCatalogue.h"
#include "player/record/PlayerStatsDTO.h"
#include "player/record/UserController.h"
#include "player/sync/SyncController.h"

namespace tandix {

namespace {

constexpr int GiveUpSeconds = 7 * 24 * 60 * 60;
constexpr float ShareAfterStoreFee = 0.7f;

/// Holds the time of a receipt's first failed verification.
std::string RetryMarker(const PurchasableProduct& product) {
    return "failedIAP-" + product.transactionID;
}

/// How far a receipt has come on this device. The backend spends a receipt when it first sees it, so only this tells
/// a purchase whose answer was lost, to the network or to a crash, from one that has been paid out.
enum class ReceiptStage { New, Sent, Granted };

std::string StageKey(const PurchasableProduct& product) {
    return "stageIAP-" + product.transactionID;
}

ReceiptStage StageOf(const PurchasableProduct& product) {
    return ReceiptStage{Prefs::GetInt(StageKey(product))};
}

void SetStage(const PurchasableProduct& product, ReceiptStage stage) {
    Prefs::SetInt(StageKey(product), static_cast<int>(stage));
}

/// The receipts of a lasting product also come back through a restore, which owes nothing to one who has had it.
bool CanBeOwed(const StoreProduct& product) {
    // A consumable can be owed however often it was bought. Any other product is owed only while
    // the player's record does not list it.
    return product.StoreProductType == StoreProductTypes::Consumable ||
           std::ranges::count(Controllers().UserController->GetPurchasedProductTypes(), product.ProductType) == 0;
}

// The loop waits for all three: a connection, a token and no sync under way.
bool CanReachBackend() {
    return Controllers().NetworkController->IsNetworkConnected() && !Controllers().UserController->Token.empty() &&
           !Controllers().SyncController->IsSyncInProgress;
}

/// What a club offer holds comes with the remote configuration: until that has come, its receipt waits, or its
/// verification would pay out nothing.
bool IsRewardKnown(const PurchasableProduct& product) {
    const StoreProduct* row = FindStoreProduct(product.id);
    const bool isClubOffer = row && row->ProductType >= ProductTypes::TandixClubOffer1 &&
                             row->ProductType <= ProductTypes::TandixClubOffer22;
    // A receipt with no catalogue row counts as known. Since only the head of the queue is asked
    // about, a club offer there also holds back the receipts behind it.
    return !isClubOffer || Controllers().ConfigController->IsRemoteConfigFetched;
}

std::string Cents(float dollars) {
    // Rounds because a float price is rarely exact: 4.99 times 100 can come out just below 499,
    // and cutting it off would lose a cent.
    return std::to_string(RoundToInt(dollars * 100));
}

}  // namespace

Task PurchaseController::VerifyReceipts() {
    while (true) {
        co_await Until([this] {
            // `_currentProduct` is tested so that one receipt is out at a time; the code that pops
            // the head relies on the head being that receipt.
            return !_isPurchasing && !_currentProduct && !_waitingVerificationProductsQueue.empty() &&
                   CanReachBackend() && IsRewardKnown(_waitingVerificationProductsQueue.front());
        });
        co_await RealSeconds(_verificationProductsQueueWaitTime);
        _currentProduct = _waitingVerificationProductsQueue.front();
        VerifyCurrentProduct();
    }
}

void PurchaseController::VerifyCurrentProduct() {
    const PurchasableProduct& product = *_currentProduct;
    const StoreProduct& row = *FindStoreProductFromCurrentProduct();
    const ReceiptStage stage = StageOf(product);
    // Granted in an earlier run, so only the confirmation is left. A receipt granted in this run
    // is in `_finishedTransactions`, goes on to the backend and is caught as a duplicate when the
    // answer arrives.
    if (stage == ReceiptStage::Granted && !_finishedTransactions.contains(product.transactionID)) {
        ConfirmCurrentProduct();  // the last run ended before the store was told
        return _currentProduct.reset();
    }
    if (stage == ReceiptStage::New) SetStage(product, ReceiptStage::Sent);
    // The Sent mark must be on disk before the backend sees the receipt. If the game died in
    // between without it, the next run would take the receipt for New and the answer
    // `AlreadyPurchased` for goods already handed out. When the write fails, nothing is sent and
    // the attempt counts as a failed verification.
    if (!Prefs::Flush()) {
        PurchaseResponseDTO failure;
        failure.serverReturnCode = ReturnCodes::PaymentDataUnavailable;
        return OnVerificationAnswer(failure, false);
    }

    // Uses the stage as it was read, before this attempt marked it Sent. A first attempt is
    // therefore never owed, while a repeat after a lost answer can be.
    const bool isOwed = stage == ReceiptStage::Sent && CanBeOwed(row);
    Controllers().NetworkController->VerifyPaymentRequest(
        row.ProductType, product.id, product.metadata.isoCurrencyCode,
        static_cast<float>(product.metadata.localizedPrice), product.receipt,
        {this, [this, isOwed](const PurchaseResponseDTO& answer) { OnVerificationAnswer(answer, isOwed); }});
}

void PurchaseController::OnVerificationAnswer(const PurchaseResponseDTO& answer, bool isOwed) {
    const bool isSpent = answer.serverReturnCode == ReturnCodes::AlreadyPurchased;
    // Suppose the answer to a consumable's first request was lost. The repeat gets
    // `AlreadyPurchased`, but `isOwed` is true, so this is false and the purchase counts as new.
    // The same code on a first attempt makes it true.
    const bool alreadyPurchased = isSpent && !isOwed;
    // Comes before the success branch, so that a transaction delivered twice in one run is not
    // granted twice.
    if (_finishedTransactions.contains(_currentProduct->transactionID)) {
        Log::Error("Duplicate purchase timestamp of {}", answer.purchaseTimestamp);
        ConfirmCurrentProduct();
        OnPurchaseItemFailed.Raise(PurchaseFailureReason::DuplicateTransaction);
    } else if (answer.IsOk() || isSpent) {
        LogInfo(fmt::format("Verification Success! Code: {} - Waiting Time: {}",
                            static_cast<int>(answer.serverReturnCode), _verificationProductsQueueWaitTime));
        if (FindStoreProductFromCurrentProduct()->ProductType == ProductTypes::BattlePass) {
            // Returns without the reset below, because the receipt is still needed when the pass
            // answers; `onInformed` resets it then.
            return InformBattlePass(alreadyPurchased, answer.isTestPurchase);
        }
        FinishPurchase(alreadyPurchased, answer.isTestPurchase);
    } else {
        OnVerificationFailed(answer);
    }
    _currentProduct.reset();
}

// Decides between giving up, moving the receipt to the back and leaving it at the head. The first
// failure stores its time, which outlives a restart, so the week runs from that moment and not
// from the start of the game.
void PurchaseController::OnVerificationFailed(const PurchaseResponseDTO& answer) {
    LogError(fmt::format("Verification Fail! Error: {} - Waiting Time: {}", ToString(answer.serverReturnCode),
                         _verificationProductsQueueWaitTime));
    const bool isRefused = answer.serverReturnCode == ReturnCodes::PaymentValidationFailed;
    const std::string marker = RetryMarker(*_currentProduct);
    const bool isFirstFailure = !Prefs::HasKey(marker);
    // A refusal gives up at once, even on the first failure. Otherwise the age has to reach 604800
    // seconds: at 604799 the receipt is still retried.
    const bool isGivenUp =
        isRefused || (!isFirstFailure && SaturatingSubtract(ServerNow(), Prefs::GetInt(marker)) >= GiveUpSeconds);

    // The wait is shared by the whole queue. From 0.25 seconds, two receipts that each fail for
    // the first time bring it to 0.5 and then to 1; `FinishPurchase` puts it back.
    if (isFirstFailure || isGivenUp) _verificationProductsQueueWaitTime *= 2;
    if (isGivenUp) {
        // Nothing is granted, but the receipt leaves the queue and the store is told that it is
        // done with.
        ConfirmCurrentProduct();
    } else if (isFirstFailure) {
        Prefs::SetInt(marker, ServerNow());
        RetryCurrentProductLater();
    }  // a receipt that has failed before stays at the head and is sent again after the same wait
    OnPurchaseItemFailed.Raise(isRefused ? PurchaseFailureReason::PaymentDeclined
                                         : PurchaseFailureReason::SignatureInvalid);
}

// The premium track is unlocked by the backend, so the purchase is not finished until that has happened.
void PurchaseController::InformBattlePass(bool alreadyPurchased, bool isTestPurchase) {
    // The flags are captured by value, as the answer may come after this method has returned. A
    // code for a premium that is already unlocked counts as success, so a repeated request can
    // still finish the purchase.
    const auto onInformed = [=, this](ReturnCodes code, const InformBattlePassPurchaseResponseDTO&) {
        if (code == ReturnCodes::OK || code == ReturnCodes::AlreadyPurchasedBattlePassPremium) {
            FinishPurchase(alreadyPurchased, isTestPurchase);
        } else {
            _verificationProductsQueueWaitTime *= 2;
            // The receipt goes through verification again in its next turn, where
            // `AlreadyPurchased` leads back to this step.
            RetryCurrentProductLater();
        }
        _currentProduct.reset();
    };
    OnInformBattlePass.Raise({this, onInformed});
}

// Moves the head to the back, so A, B becomes B, A and one bad receipt does not block the others.
// The head must still be `_currentProduct`.
void PurchaseController::RetryCurrentProductLater() {
    _waitingVerificationProductsQueue.pop_front();
    _waitingVerificationProductsQueue.push_back(*_currentProduct);
}

// For receipts still in the queue. `FinishPurchase` has already removed its own and calls
// `ConfirmWithStore` instead; a second pop would lose the next receipt.
void PurchaseController::ConfirmCurrentProduct() {
    _waitingVerificationProductsQueue.pop_front();
    ConfirmWithStore();
}

void PurchaseController::ConfirmWithStore() {
    LogInfo("ConfirmPendingPurchase -> " + _currentProduct->id);
    // The time of the first failure has no use once the receipt is settled, whether it was granted
    // or given up.
    Prefs::DeleteKey(RetryMarker(*_currentProduct));
    Service<InAppPurchases>().ConfirmPendingPurchase(*_currentProduct);
}

// Pays out the current receipt and reports it. `_currentProduct` must stay set throughout, since
// the event and the confirmation use it; the caller resets it afterwards.
void PurchaseController::FinishPurchase(bool alreadyPurchased, bool isTestPurchase) {
    const StoreProduct& row = *FindStoreProductFromCurrentProduct();
    _verificationProductsQueueWaitTime = ShortestVerificationWait;
    _finishedTransactions.insert(_currentProduct->transactionID);
    // Done before the event is raised, so a listener that asks `IsPurchasePending` no longer finds
    // this receipt.
    _waitingVerificationProductsQueue.pop_front();

    _logController.Log("Claiming -> " + ToString(row.ProductType));
    LogInfo("Claim Purchased Products!");
    RewardController& rewards = *Controllers().RewardController;
    const PurchaseReward reward = rewards.CalculatePurchaseReward(row.ProductType);
    rewards.ClaimPurchaseReward(reward, alreadyPurchased);
    RecordSpending(row);

    _isLevelIAP = false;
    OnPurchaseItemSucceed.Raise(row.ProductType, *_currentProduct, row.PriceUSD, alreadyPurchased, reward,
                                isTestPurchase);

    // Until the goods are on disk the store keeps the receipt, and would deliver it again at the next start.
    SetStage(*_currentProduct, ReceiptStage::Granted);
    if (Controllers().UserController->SaveNow()) ConfirmWithStore();

    SyncController& sync = *Controllers().SyncController;
    if (!sync.IsUserFullySynced()) sync.SyncNow();
}

void PurchaseController::RecordSpending(const StoreProduct& product) {
    UserController& player = *Controllers().UserController;
    player.LogUserDataSimplify();
    player.SetIsPayer(true);
    player.AddTotalPaymentAmount(product.PriceUSD);
    // A price of 10 dollars adds 10 to the total payments and 7 to the lifetime value.
    player.AddTotalLifeTimeValue(product.PriceUSD * ShareAfterStoreFee);
    player.AddProductTypeToPurchasedProductTypes(product.ProductType);

    AnalyticsController& analytics = *Controllers().AnalyticsController;
    // Read after the payment was added above, so the reported total includes this purchase.
    analytics.FirebaseAnalyticsSetUserProperty("total_iap", Cents(player.GetTotalPaymentAmount()));
    analytics.FirebaseAnalyticsSetUserProperty("monthly_iap_average",
                                               Cents(player.GetPlayerStats().GetLast90DaysMonthlySpend()));
    player.SetLastPurchaseTimestamp(ServerNow());
}

}  // namespace tandix
