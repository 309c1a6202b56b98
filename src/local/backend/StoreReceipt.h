#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/crypto/Crypto.h"
#include "platform/json/Json.h"

namespace tandix::backend {

/// The proof of payment that the local store issues and the local backend checks.
struct StoreReceipt {
    /// The setting that holds the key which the two share.
    static constexpr std::string_view KeySetting = "localStoreKey";

    std::string orderId;
    std::string productId;
    std::string signature;
    int64_t expiresAt = 0;  // unix seconds, when a subscription runs out; 0 for what does not

    std::string SignatureUnder(std::string_view key) const {
        std::string text = orderId + "\n" + productId;
        if (expiresAt != 0) text += "\n" + std::to_string(expiresAt);  // receipts of other products sign as before
        return crypto::ToHex(crypto::Hmac(crypto::Digest::Sha256, key, text));
    }

    void Fields(json::Fields& f) {
        f("orderId", orderId)("productId", productId)("signature", signature)("expiresAt", expiresAt);
    }
};

}  // namespace tandix::backend
