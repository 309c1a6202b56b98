#pragma once

#include <optional>
#include <string>

#include "platform/json/Value.h"
#include "platform/runtime/Callback.h"
#include "player/network/wire/ModelServices.h"

namespace tandix {

struct ModelReply {
    /// Why the request failed; empty when the service answered with success.
    std::string error;
    /// None when the body is not an envelope. Empty when the envelope's content cannot be decrypted.
    std::optional<std::string> plaintext;
    /// The HTTP status, 0 when nothing was heard.
    int status = 0;
    /// False when the request could not be built, and so never went out.
    bool wasSent = true;

    bool IsSuccess() const { return error.empty(); }
};

/// Sends the payload encrypted under the Fernet `key`, and the key under the service's RSA key. Calls back once.
void SendModelRequest(const ModelService& service, const std::string& key, const json::Value& payload,
                      Callback<const ModelReply&> onReply);

/// The key that the difficulty and churn clients share. Never log it.
const std::string& SharedModelKey();

/// Adds "app_id", "app_version" and "platform".
void AddAppIdentity(json::Value& payload);

/// What analytics reports for a text that a model left out.
inline std::string OrElse(const std::string& text, const char* fallback) {
    return text.empty() ? fallback : text;
}

}  // namespace tandix
