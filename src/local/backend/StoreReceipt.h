#pragma once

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

    std::string SignatureUnder(std::string_view key) const {
        return crypto::ToHex(crypto::Hmac(crypto::Digest::Sha256, key, orderId + "\n" + productId));
    }

    void Fields(json::Fields& f) { f("orderId", orderId)("productId", productId)("signature", signature); }
};

}  // namespace tandix::backend
