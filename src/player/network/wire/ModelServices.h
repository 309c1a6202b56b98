#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Crypto.h"
#include "platform/crypto/Fernet.h"

// What the clients of the decision models and the local services agree on.

namespace tandix {

struct ModelService {
    const char* endpointName;
    const char* path;
    const char* hostSetting;
    const char* publicKeySetting;
};

inline constexpr ModelService BanditService{"categorical_mab", "/production/databricks-categorical-mab-proxy",
                                            "banditHost", "banditPublicKey"};
inline constexpr ModelService DifficultyService{"dynamic_difficulty", "/default/databricks-dynamic-difficulty-proxy",
                                                "difficultyHost", "difficultyPublicKey"};
inline constexpr ModelService ChurnService{"real_time_churn_endpoint", "/prod/databricks-churn-proxy", "churnHost",
                                           "churnPublicKey"};

/// A message in either direction: the standard Base64 of a Fernet token. Nothing when the key is malformed.
inline std::optional<std::string> SealModelMessage(std::string_view key, std::string_view plain, std::int64_t now) {
    const std::optional<std::string> token = crypto::FernetEncrypt(key, plain, now);
    return token ? std::optional(crypto::ToBase64(*token)) : std::nullopt;
}

inline std::optional<std::string> OpenModelMessage(std::string_view key, std::string_view sealed) {
    const std::optional<std::string> token = crypto::FromBase64(sealed);
    return token ? crypto::FernetDecrypt(key, *token) : std::nullopt;
}

}  // namespace tandix
