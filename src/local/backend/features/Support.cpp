// Keeps each player's latest support log, for whoever was given its address.

#include <fmt/core.h>

#include "local/backend/Features.h"
#include "local/backend/frame/HttpServer.h"
#include "local/backend/frame/Router.h"
#include "local/backend/frame/Tokens.h"
#include "player/network/wire/SupportRecords.h"

namespace tandix::backend {
namespace {

constexpr std::string_view DownloadPath = "/support/log";
constexpr std::string_view DownloadPurpose = "support log";
constexpr std::int64_t DownloadLifetime = 30 * 24 * 3600;

struct StoredLog {
    static constexpr std::string_view DocumentName = "supportLog";

    std::string text;

    void Fields(json::Fields& f) { f("text", text); }
};

// An empty log is refused before the save, so the earlier one stays in place. The ticket names the
// player and an end 30 days on, but not the log: an older link that still holds shows whatever was
// uploaded last.
ReturnCodes Upload(RequestContext& context, const SendSupportLogRequestDTO& request,
                   SendSupportLogResponseDTO& answer) {
    if (request.supportLogData.empty()) return ReturnCodes::MissingFields;
    context.Save(StoredLog{request.supportLogData});
    const std::string ticket = context.tokens.Issue(DownloadPurpose, {context.userId, context.now + DownloadLifetime});
    answer.downloadURL = fmt::format("{}{}?ticket={}", context.baseUrl, DownloadPath, ticket);
    return ReturnCodes::OK;
}

// The player comes from the ticket and not from the context's user id. A ticket that does not
// verify and a player without a log get the same 404.
ServerResponse Download(RequestContext& context, const ServerRequest& request) {
    const std::string ticket = request.target.Parameter("ticket").value_or("");
    const auto owner = context.tokens.Verify(DownloadPurpose, ticket, context.now);
    const auto log = owner ? context.Find<StoredLog>(*owner) : std::nullopt;
    return log ? ServerResponse::Text(200, log->text) : ServerResponse::Text(404, "Not found");
}

}  // namespace

void AddSupportRoutes(Router& router) {
    // The log travels in the request body, so this route takes up to the server's own maximum.
    router.Add(endpoints::SendSupportLog, Upload).bodyLimit = HttpServer::MaxBodyBytes;
    router.AddPlain(HttpMethod::Get, DownloadPath, Download);
}

}  // namespace tandix::backend
