/*
 * Finds event tokens by name in a JSON asset that is parsed once into a global table.
 */
#include "analytics/attribution/EventTokens.h"

#include "platform/json/Value.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"
#include "platform/storage/Files.h"

namespace tandix {
namespace {

// A missing or malformed asset leaves a null value here.
struct TokenTable {
    json::Value byName = json::Parse(Files::ReadAsset("attribution_events.json").value_or("")).value_or(nullptr);
};

}  // namespace

std::string EventToken(std::string_view eventName) {
    std::string token = Global<TokenTable>().byName[eventName].AsText();
    // The caller still receives the empty token.
    if (token.empty()) Log::Error("The attribution event {} has no token", eventName);
    return token;
}

}  // namespace tandix
