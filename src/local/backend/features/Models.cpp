// The three decision models. They speak the real envelope, and answer by fixed rules of thumb.

#include <algorithm>
#include <cmath>
#include <optional>

#include "local/backend/Features.h"
#include "local/backend/frame/BodyOutline.h"
#include "local/backend/frame/Router.h"
#include "platform/crypto/Rsa.h"
#include "platform/runtime/Saturating.h"
#include "platform/storage/Database.h"
#include "player/network/wire/ModelServices.h"

namespace tandix::backend {
namespace {

using json::Value;

/// Gives the one entry of the answer's "result".
using Model = Value (*)(const Value& payload);

// Builds one entry of a pick list. The contents are taken by value and moved in, and an offer that
// grants nothing leaves them at the default empty Value.
Value Pick(const char* placement, const std::string& id, int value, Value contents = {}) {
    return Value::Object(
        {{"placement_id", placement}, {"pick_id", id}, {"value", value}, {"contents", std::move(contents)}});
}

// Adds the price of one skip to the pick, rounded to whole cents: 499 for 20 is 24.95 and becomes
// 25, 1299 for 100 becomes 13, 1999 for 200 becomes 10. These are the figures in the arm_id that
// Bandit sends with these picks, so a changed price or amount needs that text changed too.
Value SkipItPack(const char* productId, int cents, int amount) {
    // The cast comes before the division, since dividing two ints would cut 24.95 down to 24
    // before rounding.
    const double centsEach = std::round(static_cast<double>(cents) / amount);
    return Pick("skip.rv", productId, cents, Value::Object({{"skipIts", amount}})).Set("value_prop", centsEach);
}

Value SkipItPicks() {
    return Value::Object({
        {"skip.rv.1", SkipItPack("tandix.skip.rv.0499", 499, 20)},
        {"skip.rv.2", SkipItPack("tandix.skip.rv.1299", 1299, 100)},
        {"skip.rv.3", SkipItPack("tandix.skip.rv.1999", 1999, 200)},
    });
}

// The values 6, 7, 195, 699 and 799 appear in this order in the arm_id that Bandit sends along, so
// the two have to change together.
Value InterstitialPicks() {
    Value picks;
    const auto addSetting = [&picks](const char* placement, int value) {
        // The value is part of the key as well as of the entry, as in
        // "interstitial.frequency.195". The inner parentheses make a std::string first, because
        // two plain C strings cannot be added.
        const std::string id = placement + ("." + std::to_string(value));
        picks.Set(id, Pick(placement, id, value));
    };
    addSetting("regular.interstitial.unlock", 6);
    addSetting("eyebreak.interstitial.unlock", 7);
    addSetting("interstitial.frequency", 195);
    picks.Set("tandix.removeads.699",
              Pick("tandix.removeads", "tandix.removeads.699", 699, Value::Object({{"remove_ads", 1}})));
    picks.Set("tandix.removeadsoffer.799", Pick("tandix.removeadsoffer", "tandix.removeadsoffer.799", 799,
                                                Value::Object({{"remove_ads", 1}, {"gold", 200}})));
    return picks;
}

// Everybody gets the same arm.
Value Bandit(const Value& payload) {
    // Only the ending of the experiment name counts, and every other name gets the interstitial
    // picks.
    const bool isSkipIts = payload["experiment_name"].AsText().ends_with("skipits");
    return Value::Object({
        {"arm_id", isSkipIts ? "499/25.0_1299/13.0_1999/10.0" : "6_7_195_699_799"},
        {"arm_weight", 1},
        {"variant", "model"},
        {"segment", "all"},
        {"from_cache", false},
        {"picks", isSkipIts ? SkipItPicks() : InterstitialPicks()},
    });
}

// A tenth more time after a level that was not won.
Value Difficulty(const Value& payload) {
    const Value& features = payload["features"];
    const bool wasWon = features["level_end_event"].AsText() == "missionCompleted";
    const int control = features["next_level_timer_control"].AsInt();
    // Whole-number division: a lost level with a control of 95 gives a step of 9 and a balance of
    // 104. A control below 10 gives a step of 0.
    const int step = wasWon ? 0 : control / 10;
    return Value::Object({
        {"level_consequence", wasWon ? "win" : "loss"},
        {"next_level_start_timer_action", wasWon ? "keep" : "increase"},
        {"next_level_start_timer_action_prob", 1},
        {"next_level_start_timer_balance", SaturatingAdd(control, step)},
        {"next_level_start_timer_step", step},
        {"status", "ok"},
    });
}

// Every attempt at the early levels adds to the risk.
Value Churn(const Value& payload) {
    // The clamp keeps the answer off both 0 and 1: no attempts give 0.05, four give 0.5, and eight
    // or more give 0.95.
    const float attempts = payload["features"]["Lv2Attempts"].AsFloat() + payload["features"]["Lv3Attempts"].AsFloat();
    return Value::Object({{"L4_churn_prob", std::clamp(attempts / 8, 0.05f, 0.95f)}});
}

// The setting "localModelAnswers" may hold, under a model's endpoint name, the entry that it answers instead.
std::optional<Value> ScriptedAnswer(const RequestContext& context, const ModelService& service) {
    const Value& answer = context.settings["localModelAnswers"][service.endpointName];
    return answer.IsNull() ? std::nullopt : std::optional(answer);
}

// Made on first use, since that takes a while.
crypto::RsaKeyPair KeysOf(RequestContext& context, const ModelService& service) {
    // Both the key route and Predict come through here, so whichever runs first makes the pair and
    // the other finds the same one. A caller's sealed key opens only with the private half of the
    // pair whose public half it was given.
    const auto row = context.database.QueryRow("SELECT public_key, private_key FROM model_keys WHERE endpoint = ?",
                                               {service.endpointName});
    if (row) return {row->at(0).AsText(), row->at(1).AsText()};
    crypto::RsaKeyPair keys = crypto::GenerateRsaKeyPair();
    // The values go in by position, so they follow the column order of the table made in
    // AddModelRoutes.
    context.database.Execute("INSERT INTO model_keys VALUES (?, ?, ?)",
                             {service.endpointName, keys.publicKeyXml, keys.privateKeyPem});
    return keys;
}

// The caller's RSA-sealed key opens the data, and the same key seals the answer. A step that fails
// hands on an empty text or Value instead of stopping, so all failures end at the endpoint check
// below.
ServerResponse Predict(RequestContext& context, const ServerRequest& request, const ModelService& service,
                       Model model) {
    const Value inputs = ParseBody(request.body).value_or(Value())["inputs"];
    const std::string sealedKey = crypto::FromBase64(inputs["key"].AsText()).value_or("");
    const std::string key = crypto::RsaDecrypt(KeysOf(context, service).privateKeyPem, sealedKey).value_or("");
    const Value payload =
        json::Parse(OpenModelMessage(key, inputs["data"].At(0).AsText()).value_or("")).value_or(Value());
    // One answer for every fault, so that it tells nothing about the key.
    if (payload["endpoint_name"].AsText() != service.endpointName)
        return ServerResponse::Text(400, "Unreadable request");

    // The model runs even when a scripted answer replaces its result, since the argument of
    // value_or is worked out first. The request id depends only on the user and the time.
    Value answer = Value::Object({
        {"model_name", std::string("local_") + service.endpointName},
        {"model_version", "1"},
        {"result", Value::Array({ScriptedAnswer(context, service).value_or(model(payload))})},
        {"request_id", crypto::Md5Hex(payload["user_id"].AsText() + std::to_string(context.now))},
        {"status", "ok"},
    });
    // A field that the request left out stays out of the answer too, rather than appearing as
    // null.
    for (const char* echoed : {"user_id", "app_id", "app_version", "platform", "experiment_name"}) {
        if (payload.Has(echoed)) answer.Set(echoed, payload[echoed]);
    }
    const std::string sealed = SealModelMessage(key, json::Write(answer), context.now).value_or("");
    return ServerResponse::Json(json::Write(Value::Object({{"response", sealed}})));
}

void AddModel(Router& router, const ModelService& service, Model model) {
    // The handlers hold their own copies of the service and the model, because they run long after
    // this call has returned. Fetching the public key can write to the database, as the first call
    // stores the new pair.
    router.AddPlain(HttpMethod::Get, std::string("/modelKeys/") + service.endpointName,
                    [service](RequestContext& context, const ServerRequest&) {
                        return ServerResponse::Text(200, KeysOf(context, service).publicKeyXml);
                    });
    router.AddPlain(HttpMethod::Post, service.path,
                    [service, model](RequestContext& context, const ServerRequest& request) {
                        return Predict(context, request, service, model);
                    });
}

}  // namespace

void AddModelRoutes(Router& router) {
    // KeysOf relies on this table. The endpoint is the primary key, so each model has one pair,
    // and IF NOT EXISTS leaves pairs stored earlier in place.
    router.AddTables(
        "CREATE TABLE IF NOT EXISTS model_keys (endpoint TEXT PRIMARY KEY, public_key TEXT NOT NULL, private_key TEXT "
        "NOT NULL)");
    AddModel(router, BanditService, Bandit);
    AddModel(router, DifficultyService, Difficulty);
    AddModel(router, ChurnService, Churn);
}

}  // namespace tandix::backend
