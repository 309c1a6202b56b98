/*
 * Defines the JSON records for paying, checking test purchases, subscription rewards and the piggy
 * bank token. Most derive from the common request or response record and list its fields first;
 * the test-purchase answer stands alone, with no envelope.
 */
#pragma once

#include <string>

#include "player/network/wire/Envelope.h"
#include "player/network/wire/ProductTypes.h"

namespace tandix {

struct PurchaseRequestDTO : BaseRequestDTO {
    // Text here, whereas PurchaseResponseDTO holds the enum itself, so the two fields cannot be
    // assigned to each other without a conversion.
    std::string productType;  // the name of a ProductTypes member
    std::string productId;
    std::string currencyCode;
    // The same price may read 1.99 on one device and 1,99 on another, so parsing must not assume a
    // point.
    std::string paymentAmount;  // decimal text with the device locale's separator
    std::string receiptData;    // Base64 of the store's receipt
    std::string extraData;      // the player's gold as decimal text
    bool isTestPurchase = false;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("productType", productType)("productId", productId)("currencyCode", currencyCode);
        f("paymentAmount", paymentAmount)("receiptData", receiptData)("extraData", extraData);
        f("isTestPurchase", isTestPurchase);
    }
};

// Despite its name, the answer of the test-purchase check.
struct TestPurchaseRequestDTO {
    // False in a fresh record, so an answer that was never filled in does not pass for a positive
    // one.
    bool status = false;
    bool isTestPurchase = false;

    void Fields(json::Fields& f) { f("status", status)("isTestPurchase", isTestPurchase); }
};

struct PurchaseResponseDTO : BaseResponseDTO {
    ProductTypes productType{};
    // A float cannot hold most cent amounts exactly, so round to cents before comparing; 1.99 is
    // only approximated.
    float priceInUsd = 0.0f;
    int purchaseTimestamp = 0;
    bool isTestPurchase = false;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("productType", productType)("priceInUsd", priceInUsd)("purchaseTimestamp", purchaseTimestamp);
        f("isTestPurchase", isTestPurchase);
    }
};

struct SubscriptionVerifyRewardsResponseDTO : BaseResponseDTO {
    int subscriptionRewardsVerifyTimestamp = 0;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("subscriptionRewardsVerifyTimestamp", subscriptionRewardsVerifyTimestamp);
    }
};

struct SubscriptionClaimRewardsResponseDTO : BaseResponseDTO {
    int subscriptionRewardsClaimTimestamp = 0;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("subscriptionRewardsClaimTimestamp", subscriptionRewardsClaimTimestamp);
    }
};

struct GetPiggyBankTokenResponseDTO : BaseResponseDTO {
    int piggyBankTokenAvailable = 0;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("piggyBankTokenAvailable", piggyBankTokenAvailable);
    }
};

// Adds no fields, so the inherited Fields serves unchanged and the type only names the answer.
struct ClaimPiggyBankTokenResponseDTO : BaseResponseDTO {};

}  // namespace tandix
