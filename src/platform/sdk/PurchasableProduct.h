#pragma once

#include <string>

namespace tandix {

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

/// A product as the in-app purchase service knows it, with the receipt of its latest purchase.
struct PurchasableProduct {
    struct Metadata {
        std::string localizedPriceString;
        std::string localizedTitle;
        std::string isoCurrencyCode;
        double localizedPrice = 0;
    };

    std::string id;
    std::string storeSpecificId;
    bool availableToPurchase = false;
    bool hasReceipt = false;
    std::string receipt;
    std::string transactionID;
    Metadata metadata;
};

}  // namespace tandix
