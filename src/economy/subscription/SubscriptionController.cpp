/*
 * Keeps the membership plan in the player record in step with the store and carries the daily
 * reward from popup to backend. Once the store is initialized, a plan held in the record is
 * checked against it and ended if it is not running. The reward is paid on the device first and
 * claimed on the backend second. A stored note, written before the payment, bridges the two: a
 * claim left without an answer can be sent again, while the same day's reward is not paid twice.
 * The reward popup has to verify, grant and claim in that order.
 */
#include "economy/subscription/SubscriptionController.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/time/TimeController.h"
#include "economy/offers/OfferShowing.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/rewards/RewardController.h"
#include "economy/subscription/SubscriptionOfferPopups.h"
#include "economy/subscription/SubscriptionRewardPopup.h"
#include "platform/storage/Prefs.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/PaymentRecords.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr const char* LastBasicOfferKey = "LastShowSubscriptionBasicOfferPopupTime";
/// A plan's product number minus its own.
constexpr int ProductOffset = static_cast<int>(ProductTypes::SubscriptionPackWeekly1) - 1;

// Indexed by the number of a SubscriptionTypes value, so the order here must follow that enum. The
// length also sets the range that IsPlan accepts, here 1 to 6.
constexpr const char* PlanNames[] = {"None",
                                     "SubscriptionWeeklyCheap",
                                     "SubscriptionMonthlyCheap",
                                     "SubscriptionYearlyCheap",
                                     "SubscriptionWeeklyExpensive",
                                     "SubscriptionMonthlyExpensive",
                                     "SubscriptionYearlyExpensive"};

bool IsPlan(int number) {
    return number > 0 && number < std::ssize(PlanNames);
}

/// Server UTC seconds at which the day's reward was paid on the device, while the backend has not been heard to
/// record its claim. It outlives a lost answer and a killed game: the claim is owed, not the reward.
constexpr const char* OwedClaimKey = "SubscriptionRewardClaimOwed";

void ForgetOwedClaim() {
    // The check spares a flush to storage when there is no note to remove.
    if (!Prefs::HasKey(OwedClaimKey)) return;
    Prefs::DeleteKey(OwedClaimKey);
    Prefs::Flush();
}

void SettleToday() {
    // The record is marked before the note goes, so at no point between the two steps does a paid
    // day look unpaid.
    Player().SetSubscriptionRewardsClaimTimestamp(Controllers().TimeController->GetServerUTCTimestamp());
    ForgetOwedClaim();
}

}  // namespace

void SubscriptionController::OnStart() {
    Controllers().PurchaseController->OnPurchaseInitialized.Add(this,
                                                                &SubscriptionController::EndSubscriptionIfNotActive);
}

SubscriptionTypes SubscriptionController::GetSubscriptionTypeFromProductType(ProductTypes productType) {
    // This needs the plan products to be numbered in a row, in the same order as the subscription
    // types. SubscriptionPackWeekly1 less the offset gives 1, the cheap weekly plan; a product
    // that lands outside 1 to 6 gives None.
    const int plan = static_cast<int>(productType) - ProductOffset;
    return IsPlan(plan) ? static_cast<SubscriptionTypes>(plan) : SubscriptionTypes::None;
}

ProductTypes SubscriptionController::GetProductTypeFromSubscriptionType(SubscriptionTypes type) {
    const int plan = static_cast<int>(type);
    return IsPlan(plan) ? static_cast<ProductTypes>(plan + ProductOffset) : ProductTypes::SubscriptionPackWeekly1;
}

void SubscriptionController::StartSubscription(ProductTypes productType) {
    // The type is recorded before the store is asked, so the membership counts as active by type
    // even when the store has no details. The end time and the started event depend on those
    // details.
    Player().SetSubscriptionType(GetSubscriptionTypeFromProductType(productType));
    const auto info = Controllers().PurchaseController->GetSubscriptionInfo(productType);
    if (!info) return;
    const DateTime end = TimeController::TimeStampToUniversalDateTime(info->expireDate);
    _logController.Log(ZundLogLevels::Warning,
                       fmt::format("Subscription End Time -> {} - Timestamp -> {}", FormatDate(end), info->expireDate));
    Player().SetSubscriptionEndTimestamp(info->expireDate);
    SubscriptionStarted.Raise();
}

void SubscriptionController::EndSubscription() {
    Player().SetAdsRemovedSubscription(false);
    // Cleared before the event, so listeners that ask find the membership gone. The end timestamp
    // is left as it was, so the check by time can still hold after this.
    Player().SetSubscriptionType(SubscriptionTypes::None);
    SubscriptionEnded.Raise();
}

void SubscriptionController::EndSubscriptionIfNotActive() {
    const PurchaseController& purchases = *Controllers().PurchaseController;
    // Missing store details count as not running further down, so a store that is not ready must
    // not get that far: it would end a membership that may well be paid for.
    if (!purchases.IsInitialized() || !CheckSubscriptionActiveFromType()) return;
    const SubscriptionTypes type = Player().GetSubscriptionType();
    const auto info = purchases.GetSubscriptionInfo(GetProductTypeFromSubscriptionType(type));
    const bool isRunning = info && info->isSubscribed && !info->isExpired;
    const int plan = static_cast<int>(type);
    _logController.Log(fmt::format("EndSubscriptionIfNotActive -> Subscription {} -> {}!",
                                   isRunning ? "Continuing" : "Ending", PlanNames[IsPlan(plan) ? plan : 0]));
    if (!isRunning) EndSubscription();
}

bool SubscriptionController::CheckSubscriptionActiveFromType() const {
    return Player().GetSubscriptionType() != SubscriptionTypes::None;
}

bool SubscriptionController::CheckSubscriptionActiveFromTime() const {
    // Inclusive: the membership still counts in the very second it ends.
    return Player().GetSubscriptionEndTimestamp() >= Controllers().TimeController->GetServerUTCTimestamp();
}

bool SubscriptionController::CheckShowSubscriptionBasicOfferPopupRequirements() const {
    if (Popups().IsPopupActive() || CheckSubscriptionActiveFromType()) return false;
    // A player in the first session does not get this offer, even when the daily showing is due.
    return IsDailyShowingDue(LastBasicOfferKey) && Player().GetSessionCount() != 1;
}

SubscriptionOfferPopupArgs SubscriptionController::OfferArgs() {
    SubscriptionOfferPopupArgs args;
    args.OnPopupClose = Relay(this, SubscriptionOfferPopupClosed);
    return args;
}

void SubscriptionController::ShowSubscriptionBasicOfferPopup() {
    // Recorded under the key that the requirement check reads, when the popup opens and not when
    // it closes. The advanced offer records nothing, so it does not use up the basic one's turn.
    RecordShowing(LastBasicOfferKey);
    Popups().ShowSubscriptionBasicOfferPopup(OfferArgs());
}

void SubscriptionController::ShowSubscriptionAdvancedOfferPopup() {
    Popups().ShowSubscriptionAdvancedOfferPopup(OfferArgs());
}

bool SubscriptionController::CheckShowSubscriptionRewardPopupRequirements() const {
    return CheckSubscriptionActiveFromType() &&
           Controllers().TimeController->CheckCurrentDayFutureFromGivenUTCTimestamp(
               Player().GetSubscriptionRewardsClaimTimestamp());
}

void SubscriptionController::ShowSubscriptionRewardPopup(Callback<const SubscriptionReward&> onClaim,
                                                         Callback<bool> onClose) {
    // Calculated once and captured, so the amounts shown in the popup are the amounts granted.
    const SubscriptionReward reward = Controllers().RewardController->CalculateSubscriptionReward();
    // The grant sets this and the closing callback reads it. The two are stored apart and outlive
    // this call, hence the shared pointer. It stays false when the popup closes without a grant.
    const auto claimed = std::make_shared<bool>(false);
    const auto grant = [this, reward, claimed, onClaim] {
        *claimed = true;
        if (IsTodaysClaimOwed()) return;  // paid already; the claim that follows settles the day
        // The note is flushed before anything is paid. A game killed halfway through then finds
        // the day marked as paid at its next start, and the early return above keeps it from
        // paying again.
        Prefs::SetInt(OwedClaimKey, Controllers().TimeController->GetServerUTCTimestamp());
        Prefs::Flush();
        onClaim(reward);
        Controllers().RewardController->ClaimSubscriptionReward(reward);
    };
    SubscriptionRewardPopupArgs args{.SubscriptionReward = reward, .OnClaim = {this, grant}};
    args.OnPopupClose = {this, [claimed, onClose] { onClose(*claimed); }};
    Popups().ShowSubscriptionRewardPopup(args);
}

void SubscriptionController::VerifySubscriptionRewardsOnServer(Callback<bool> done) {
    const auto onAnswer = [this, done](const SubscriptionVerifyRewardsResponseDTO& answer) {
        _logController.Log(fmt::format("OnVerifySubscriptionRewardsRequestFinished Code -> {} - Verify Timestamp: {}",
                                       ToString(answer.serverReturnCode), answer.subscriptionRewardsVerifyTimestamp));
        // The day is settled, so the popup is no longer due, yet the caller still hears false and
        // therefore does not pay.
        if (answer.serverReturnCode == ReturnCodes::AlreadyClaimed) SettleToday();
        done(answer.serverReturnCode == ReturnCodes::OK);
    };
    Controllers().NetworkController->VerifySubscriptionRewardsRequest({this, onAnswer});
}

void SubscriptionController::ClaimSubscriptionRewardsOnServer(Callback<bool> done) {
    const auto onAnswer = [this, done](const SubscriptionClaimRewardsResponseDTO& answer) {
        _logController.Log(fmt::format("OnClaimSubscriptionRewardsRequestFinished Code -> {} - Claim Timestamp: {}",
                                       ToString(answer.serverReturnCode), answer.subscriptionRewardsClaimTimestamp));
        _isClaimUnderWay = false;
        const ReturnCodes code = answer.serverReturnCode;
        // "Already claimed" for a claim of a reward already paid is that claim, recorded with its answer lost.
        if (code == ReturnCodes::OK || (code == ReturnCodes::AlreadyClaimed && IsTodaysClaimOwed())) SettleToday();
        // An answer with a code below OK keeps the note, so that SettleOwedClaim can send the
        // claim again; from OK upwards the backend has decided and there is nothing to repeat.
        if (code >= ReturnCodes::OK) ForgetOwedClaim();
        done(code == ReturnCodes::OK);
    };
    // Set before the request goes out, so that SettleOwedClaim does not send a second claim while
    // this one waits for its answer.
    _isClaimUnderWay = true;
    Controllers().NetworkController->ClaimSubscriptionRewardsRequest({this, onAnswer});
}

bool SubscriptionController::IsTodaysClaimOwed() const {
    if (!Prefs::HasKey(OwedClaimKey)) return false;
    const TimeController& time = *Controllers().TimeController;
    const int paidAt = Prefs::GetInt(OwedClaimKey);
    // Both must hold: the payment was made today, and the last settled claim lies before today. A
    // reward paid yesterday fails the first test, and one already settled today fails the second.
    return !time.CheckCurrentDayFutureFromGivenUTCTimestamp(paidAt) &&
           time.CheckCurrentDayFutureFromGivenUTCTimestamp(Player().GetSubscriptionRewardsClaimTimestamp());
}

void SubscriptionController::SettleOwedClaim() {
    // A claim needs a token and must not overlap one that is still waiting. In either case the
    // note stays for a later call.
    if (!Prefs::HasKey(OwedClaimKey) || _isClaimUnderWay || Player().Token.empty()) return;
    if (!IsTodaysClaimOwed()) return ForgetOwedClaim();  // settled, or a day that is over
    ClaimSubscriptionRewardsOnServer({});
}

}  // namespace tandix
