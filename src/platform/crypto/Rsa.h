#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tandix::crypto {

struct RsaKeyPair {
    /// <RSAKeyValue><Modulus>Base64</Modulus><Exponent>Base64</Exponent></RSAKeyValue>
    std::string publicKeyXml;
    std::string privateKeyPem;
};

/// Takes a few tenths of a second: make a pair once and keep it.
RsaKeyPair GenerateRsaKeyPair(int bits = 2048);

/// PKCS#1 v1.5, raw bytes out. Nothing when the key is unreadable or the message too long for it.
std::optional<std::string> RsaEncrypt(std::string_view publicKeyXml, std::string_view plain);
/// A wrong key or a damaged message gives nothing or meaningless bytes.
std::optional<std::string> RsaDecrypt(std::string_view privateKeyPem, std::string_view cipher);

}  // namespace tandix::crypto
