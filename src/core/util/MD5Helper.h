#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tandix {

class MD5Helper {
public:
    /// The MD5 digest as 32 lower-case hexadecimal digits.
    static std::string Encrypt(std::string_view text);
    /// Triple DES in ECB mode under the MD5 digest of `key`. Nothing when the text does not decrypt.
    static std::optional<std::string> Decrypt(std::string_view base64Text, std::string_view key);
};

}  // namespace tandix
