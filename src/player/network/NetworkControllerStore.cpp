// Payments, the store's timed rewards, and rewards that arrive by link.

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/config/IAPTestVerificationConfig.h"
#include "platform/crypto/Crypto.h"
#include "platform/device/Device.h"
#include "platform/runtime/Log.h"
#include "player/network/EndpointCall.h"
#include "player/network/wire/PaymentRecords.h"
#include "player/network/wire/RewardRecords.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

// The result is true only when the body parses and both status and isTestPurchase are set in it.
// Anything else counts as a real purchase, so a failed check never stops a payment from being
// verified. An unreadable or missing answer is logged; one that parses with status false gives
// false without a log line.
bool ReadTestVerdict(const HttpResponse& response) {
    const auto verdict = json::Read<TestPurchaseRequestDTO>(response.body);
    if (!verdict)
        Log::Error("The test-purchase check failed: {}", response.IsAnswered() ? "unreadable answer" : response.error);
    return verdict && verdict->status && verdict->isTestPurchase;
}

/// The amount as the device's own numbers write it: the shortest text that reads back the same, with the locale's
/// decimal separator. The backend reads the amount in the player's locale.
std::string DeviceDecimalText(float amount) {
    // Formatting the float itself keeps the short form: 4.99f gives "4.99", where its value
    // widened to double would give 4.989999771118164.
    std::string text = fmt::format("{}", amount);
    // A comma locale turns "4.99" into "4,99". No grouping marks are added, so the point is the
    // one character to change.
    std::ranges::replace(text, '.', Device::Info().DecimalSeparator());
    return text;
}

}  // namespace

// Builds the purchase record once and sends it to one or two endpoints. With test verification
// enabled, the test check goes first and the payment request is started from its answer; otherwise
// the payment request goes out at once. Both paths end in VerifyPayment, which is where onComplete
// is called.
void NetworkController::VerifyPaymentRequest(ProductTypes productType, const std::string& productId,
                                             const std::string& currencyCode, float paymentAmount,
                                             const std::string& receipt, Completion<PurchaseResponseDTO> onComplete) {
    // The gold balance is read here, before anything is sent, so the payment request carries the
    // balance from the time of this call even when the test check runs in between.
    PurchaseRequestDTO purchase{.productType = std::string(ToString(productType)),
                                .productId = productId,
                                .currencyCode = currencyCode,
                                .paymentAmount = DeviceDecimalText(paymentAmount),
                                .receiptData = crypto::ToBase64(receipt),
                                .extraData = std::to_string(Controllers().UserController->GetGold())};
    purchase.salt = HashStringHelper::GetSalt();  // one for both requests
    // On this path isTestPurchase keeps the record's default, because no check has been made.
    if (!Controllers().ConfigController->IAPTestVerificationData->isEnabled) return VerifyPayment(purchase, onComplete);

    // The handler holds its own copies of the record and of onComplete, as the locals of this
    // function are gone once it returns. It is mutable because the verdict is written into the
    // captured copy, which already has its salt.
    const auto onChecked = [this, purchase, onComplete](const HttpResponse& response) mutable {
        purchase.isTestPurchase = ReadTestVerdict(response);
        VerifyPayment(purchase, onComplete);
    };
    Send(endpoints::IsTestPurchase, purchase, {this, onChecked});
}

// Sends the record and hands the caller a PurchaseResponseDTO whatever happens. The body is parsed
// only after CheckResponseValid accepts the response.
void NetworkController::VerifyPayment(const PurchaseRequestDTO& purchase, Completion<PurchaseResponseDTO> onComplete) {
    // The test flag is copied out by value because purchase is a reference to the caller's record,
    // which may not outlive the request.
    const auto onAnswer = [this, isTest = purchase.isTestPurchase, onComplete](const HttpResponse& response) {
        std::optional<PurchaseResponseDTO> answer;
        if (CheckResponseValid(response)) answer = json::Read<PurchaseResponseDTO>(response.body);
        if (answer) {
            // The verdict from the request replaces whatever the body held for this field, so the
            // caller sees the same flag that was sent.
            answer->isTestPurchase = isTest;
            LogToSupport(
                fmt::format("----> Inapp Response {} isTestPurchase--> {}", response.body, json::Write(*answer)));
        }
        // A rejected or unreadable answer arrives as a default record, so callers have to judge
        // success by its fields.
        onComplete(answer.value_or(PurchaseResponseDTO{}));
    };
    Send(endpoints::VerifyPayment, purchase, {this, onAnswer});
}

// This call and the four after it take no input but the callback: the request record is left at
// its defaults, and onComplete is moved on and must not be used afterwards.
void NetworkController::VerifySubscriptionRewardsRequest(Completion<SubscriptionVerifyRewardsResponseDTO> onComplete) {
    Call(endpoints::VerifySubscriptionRewards, {}, std::move(onComplete));
}

void NetworkController::ClaimSubscriptionRewardsRequest(Completion<SubscriptionClaimRewardsResponseDTO> onComplete) {
    Call(endpoints::ClaimSubscriptionRewards, {}, std::move(onComplete));
}

void NetworkController::ClaimFreeGoldRequest(Completion<ClaimFreeGoldResponseDTO> onComplete) {
    Call(endpoints::ClaimFreeGold, {}, std::move(onComplete));
}

void NetworkController::ClaimRvSkipItRequest(Completion<ClaimRvSkipItResponseDTO> onComplete) {
    Call(endpoints::ClaimRvSkipIt, {}, std::move(onComplete));
}

void NetworkController::GetPiggyBankTokenRequest(Completion<GetPiggyBankTokenResponseDTO> onComplete) {
    Call(endpoints::GetPiggyBankToken, {}, std::move(onComplete));
}

void NetworkController::ClaimPiggyBankTokenRequest(Completion<ClaimPiggyBankTokenResponseDTO> onComplete) {
    Call(endpoints::ClaimPiggyBankToken, {}, std::move(onComplete));
}

// Only offerId is filled in; the other fields of the request keep their defaults. The remaining
// offer calls below follow the same pattern, with looking up and claiming as separate requests
// that share the offerId.
void NetworkController::GetNotificationRewardRequest(const std::string& offerId,
                                                     Completion<GetNotificationRewardResponseDTO> onComplete) {
    Call(endpoints::GetNotificationReward, {{.offerId = offerId}}, std::move(onComplete));
}

void NetworkController::ClaimNotificationRewardRequest(const std::string& offerId,
                                                       Completion<ClaimNotificationRewardResponseDTO> onComplete) {
    Call(endpoints::ClaimNotificationReward, {{.offerId = offerId}}, std::move(onComplete));
}

void NetworkController::GetVideoAdRewardRequest(const std::string& offerId,
                                                Completion<GetVideoAdRewardResponseDTO> onComplete) {
    Call(endpoints::GetVideoAdReward, {{.offerId = offerId}}, std::move(onComplete));
}

void NetworkController::ClaimVideoAdRewardRequest(const std::string& offerId,
                                                  Completion<ClaimVideoAdRewardResponseDTO> onComplete) {
    Call(endpoints::ClaimVideoAdReward, {{.offerId = offerId}}, std::move(onComplete));
}

void NetworkController::GetNotificationIapRequest(const std::string& offerId,
                                                  Completion<GetNotificationIapResponseDTO> onComplete) {
    Call(endpoints::GetNotificationIap, {{.offerId = offerId}}, std::move(onComplete));
}

}  // namespace tandix
