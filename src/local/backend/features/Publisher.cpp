// The publisher's feature-flag service, which gives every player the same flags, and its privacy-policy page.

#include "local/backend/Features.h"
#include "local/backend/frame/Router.h"

namespace tandix::backend {
namespace {

constexpr std::string_view EvaluationFolder = "/api/eval/";

constexpr const char* PrivacyPolicyPage = R"(<!doctype html>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Privacy Policy</title>
<body style="font: 18px/1.5 sans-serif; max-width: 32em; margin: 3em auto; padding: 0 1em">
<h1>Privacy Policy</h1>
<p>This copy of Tandix answers all of its services on your own machine.
Your progress and the record of how you play stay in the game's data folder.</p>
<p>Delete that folder and they are gone.</p>
</body>
)";

ServerResponse EvaluateFeatures(RequestContext& context, const ServerRequest& request) {
    if (!context.MatchesSecret("featureFlagClientKey", request.target.path.substr(EvaluationFolder.size()))) {
        return ServerResponse::Text(403, "Unknown client key");
    }
    if (!json::Parse(request.body).value_or(nullptr)["attributes"].IsObject()) {
        return ServerResponse::Text(400, "No attributes");
    }
    return ServerResponse::Json(
        json::Write(json::Value::Object({{"status", 200}, {"features", context.settings["localFeatureFlags"]}})));
}

}  // namespace

void AddPublisherRoutes(Router& router) {
    router.AddPlain(HttpMethod::Post, std::string(EvaluationFolder) + "*", EvaluateFeatures);
    router.AddPlain(HttpMethod::Get, "/privacy",
                    [](RequestContext&, const ServerRequest&) { return ServerResponse::Html(PrivacyPolicyPage); });
}

}  // namespace tandix::backend
