// The publisher's feature-flag service, which gives every player the same flags.

#include "local/backend/Features.h"
#include "local/backend/frame/Router.h"

namespace tandix::backend {
namespace {

// Answers feature-flag requests from the settings, after checking the client key at the end of the
// path and the shape of the body.
constexpr std::string_view EvaluationFolder = "/api/eval/";

ServerResponse EvaluateFeatures(RequestContext& context, const ServerRequest& request) {
    // The substr relies on the route pattern, which starts with EvaluationFolder; a shorter path
    // would make it throw.
    if (!context.MatchesSecret("featureFlagClientKey", request.target.path.substr(EvaluationFolder.size()))) {
        return ServerResponse::Text(403, "Unknown client key");
    }
    // A body that is not valid JSON becomes null here and gets the same 400 as one without
    // attributes.
    if (!json::Parse(request.body).value_or(nullptr)["attributes"].IsObject()) {
        return ServerResponse::Text(400, "No attributes");
    }
    return ServerResponse::Json(
        json::Write(json::Value::Object({{"status", 200}, {"features", context.settings["localFeatureFlags"]}})));
}

}  // namespace

void AddPublisherRoutes(Router& router) {
    router.AddPlain(HttpMethod::Post, std::string(EvaluationFolder) + "*", EvaluateFeatures);
}

}  // namespace tandix::backend
