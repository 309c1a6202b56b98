#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tandix {

/// Triple DES in CBC mode between a text and Base64, with a key of 16 or 24 bytes and an IV of 8. A failure logs a
/// warning and gives nothing.
class Cipher {
public:
    static std::optional<std::string> Encrypt(std::string_view source, std::string_view key, std::string_view iv);
    static std::optional<std::string> Decrypt(std::string_view encodedText, std::string_view key, std::string_view iv);
};

}  // namespace tandix
