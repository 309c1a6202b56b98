/*
 * Posts a request as JSON to the configured backend and turns whatever comes back into an Answer
 * for the callback.
 */
#include "local/sdk/IdentityClient.h"

#include "platform/net/Http.h"
#include "platform/storage/Settings.h"

namespace tandix::identity {
namespace {

// Checks from the outside in: no answer at all, then the status, then the body. A 503 becomes the
// error "status 503" without its body being read.
Answer ReadAnswer(const HttpResponse& response) {
    if (!response.IsAnswered()) return {.error = response.error};
    if (!response.IsSuccess()) return {.error = "status " + std::to_string(response.status)};
    return json::Read<Answer>(response.body).value_or(Answer{.error = "unreadable answer"});
}

}  // namespace

void Ask(std::string_view path, const Request& request, Callback<const Answer&> onAnswer) {
    // Host and path are joined as they stand, with no slash added between them.
    Http::Send({.method = HttpMethod::Post,
                .url = Settings::GetString("backendHost") + std::string(path),
                .headers = {{"Content-Type", "application/json"}},
                .body = json::Write(request)},
               {Unowned, [onAnswer](const HttpResponse& response) { onAnswer(ReadAnswer(response)); }});
}

}  // namespace tandix::identity
