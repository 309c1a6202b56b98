// The geolocation service. A loopback address is nowhere, so everybody lives where the settings say.

#include "local/backend/Features.h"
#include "local/backend/frame/Router.h"
#include "player/network/wire/ProfileRecords.h"

namespace tandix::backend {
namespace {

ServerResponse Locate(RequestContext& context, const ServerRequest& request) {
    if (!context.MatchesSecret("geolocationApiKey", request.target.Parameter("key").value_or(""))) {
        return ServerResponse::Text(403, "Unknown key");
    }
    const FindCountryResponseDTO answer{"success", context.Setting("localCountry"),
                                        context.Setting("localCountryCode")};
    return ServerResponse::Json(json::Write(answer));
}

}  // namespace

void AddGeolocationRoutes(Router& router) {
    router.AddPlain(HttpMethod::Post, endpoints::GeolocationPath, Locate);
}

}  // namespace tandix::backend
