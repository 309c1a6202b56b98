#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tandix {

// The cipher under which early versions stored the player record and the settings: UTF-16LE, AES-256-CBC, Base64.
class CryptoHelper {
public:
    static std::string Encrypt(std::string_view textToEncrypt);
    // Nothing when the text was not made by this cipher.
    static std::optional<std::string> Decrypt(std::string_view textToDecrypt);
};

}  // namespace tandix
