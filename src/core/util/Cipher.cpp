#include "core/util/Cipher.h"

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/StackTrace.h"

namespace tandix {
namespace {

/// What went wrong, a blank line, and where it was asked for.
void WarnOfFailure(std::string_view failure) {
    Log::Warning("{}\n\n{}", failure, StackTrace());
}

}  // namespace

std::optional<std::string> Cipher::Encrypt(std::string_view source, std::string_view key, std::string_view iv) {
    const auto bytes = crypto::Encrypt(crypto::Algorithm::TripleDesCbc, source, key, iv);
    if (bytes) return crypto::ToBase64(*bytes);
    WarnOfFailure("Cipher.Encrypt: the key or the initialisation vector has the wrong length");
    return std::nullopt;
}

std::optional<std::string> Cipher::Decrypt(std::string_view encodedText, std::string_view key, std::string_view iv) {
    const auto bytes = crypto::FromBase64(encodedText);
    auto plain = bytes ? crypto::Decrypt(crypto::Algorithm::TripleDesCbc, *bytes, key, iv) : std::nullopt;
    if (!plain)
        WarnOfFailure(bytes ? "Cipher.Decrypt: wrong key, vector or padding"
                            : "Cipher.Decrypt: the text is not Base64");
    return plain;
}

}  // namespace tandix
