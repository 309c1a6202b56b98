/*
 * Hashes text with MD5 and, separately, decrypts Base64 Triple DES text; the two methods are not
 * inverses of each other.
 */
#include "core/util/MD5Helper.h"

#include "platform/crypto/Crypto.h"

namespace tandix {

std::string MD5Helper::Encrypt(std::string_view text) {
    return crypto::Md5Hex(text);
}

std::optional<std::string> MD5Helper::Decrypt(std::string_view base64Text, std::string_view key) {
    const std::optional<std::string> bytes = crypto::FromBase64(base64Text);
    if (!bytes) return std::nullopt;
    // ECB mode takes no IV, so only the key is passed.
    return crypto::Decrypt(crypto::Algorithm::TripleDesEcb, *bytes, crypto::Hash(crypto::Digest::Md5, key));
}

}  // namespace tandix
