#pragma once

// Fernet tokens: authenticated encryption under a key of 44 URL-safe Base64 characters.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tandix::crypto {

std::string GenerateFernetKey();

/// `timestamp` is in unix seconds. Nothing when the key is malformed.
std::optional<std::string> FernetEncrypt(std::string_view key, std::string_view plain, std::int64_t timestamp);

/// Nothing when the token is malformed, altered or made with another key. Its age is not checked.
std::optional<std::string> FernetDecrypt(std::string_view key, std::string_view token);

}  // namespace tandix::crypto
