/*
 * Sends a payload to a model service under two layers of encryption. The payload is sealed with
 * the caller's symmetric key, and that key with the service's RSA public key, since RSA can hold
 * only a short message. The public key is obtained first, then the post is made, and the answer is
 * opened with the same symmetric key before it reaches the caller.
 */
#include "ads/models/ModelRequest.h"

#include <limits>

#include "platform/crypto/Rsa.h"
#include "platform/net/Http.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/WallClock.h"
#include "platform/storage/Settings.h"

namespace tandix {
namespace {

using json::Value;

struct SharedKey {
    std::string text = Settings::GetString("modelSymmetricKey");
};

std::string DescribeFailure(const HttpResponse& response) {
    if (response.IsSuccess()) return {};
    return response.IsAnswered() ? "HTTP status " + std::to_string(response.status)
                                 : OrElse(response.error, "No answer");
}

// Callers rely on three outcomes: plaintext is unset when the body has no text under "response",
// empty when that text cannot be opened, and otherwise the message. The body is read even when the
// status is a failure.
ModelReply ReadReply(const HttpResponse& response, const std::string& key) {
    ModelReply reply;
    reply.error = DescribeFailure(response);
    reply.status = response.status;
    const Value envelope = json::Parse(response.body).value_or(Value());
    if (envelope["response"].IsText()) {
        reply.plaintext = OpenModelMessage(key, text::ReplaceAll(envelope["response"].AsText(), "\"", "")).value_or("");
    }
    return reply;
}

// The setting holds the key itself, or the address that serves it.
void WithPublicKey(const ModelService& service, Callback<const HttpResponse&> next) {
    const std::string setting = Settings::GetString(service.publicKeySetting);
    if (setting.starts_with("http")) return Http::Send({.url = setting}, std::move(next));
    // A key held in the setting is dressed as a 200 answer, so both routes pass the same success
    // test. On this route `next` runs before the function returns.
    HttpResponse given;
    given.status = 200;
    given.body = setting;
    next(given);
}

}  // namespace

void SendModelRequest(const ModelService& service, const std::string& key, const Value& payload,
                      Callback<const ModelReply&> onReply) {
    const auto onAnswered = [key, onReply](const HttpResponse& response) { onReply(ReadReply(response, key)); };
    // Everything is captured by copy, because a fetched public key can arrive after the caller's
    // arguments are gone.
    const auto send = [=](const HttpResponse& publicKey) {
        if (!publicKey.IsSuccess()) return onReply({DescribeFailure(publicKey), {}});
        const auto data = SealModelMessage(key, json::Write(payload), WallClock::Now());
        const auto sealedKey = crypto::RsaEncrypt(publicKey.body, key);
        if (!data || !sealedKey) {
            return onReply({.error = "A key of the model service is malformed", .wasSent = false});
        }

        const Value inputs = Value::Object({{"data", Value::Array({*data})}, {"key", crypto::ToBase64(*sealedKey)}});
        Http::Send({.method = HttpMethod::Post,
                    .url = Settings::GetString(service.hostSetting) + service.path,
                    .headers = {{"Content-Type", "application/json"}},
                    .body = json::Write(Value::Object({{"inputs", inputs}})),
                    .timeout = std::numeric_limits<float>::max()},  // nothing waits for a model
                   {onReply.GetOwner(), onAnswered});
    };
    WithPublicKey(service, {onReply.GetOwner(), send});
}

const std::string& SharedModelKey() {
    std::string& key = Global<SharedKey>().text;
    // A generated key stays in the global and is not written back to the settings.
    if (key.empty()) key = crypto::GenerateFernetKey();
    return key;
}

void AddAppIdentity(Value& payload) {
    payload.Set("app_id", Settings::GetString("applicationId"));
    payload.Set("app_version", Application::Version());
    payload.Set("platform", "android");
}

}  // namespace tandix
