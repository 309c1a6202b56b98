// The short links of friend invites: a code per deep link, kept for any game that later opens the short link.

#include <fmt/format.h>

#include "local/backend/features/PlayerNames.h"
#include "local/backend/features/RankingWorld.h"
#include "local/backend/frame/Router.h"
#include "platform/crypto/Crypto.h"
#include "platform/json/Json.h"
#include "platform/storage/Database.h"

namespace tandix::backend::ranking {
namespace {

// Turns a long link into a short one and back. Shorten derives the code from the link's hash and
// stores the pair, and Resolve reads the link by its code. The table is shared by all players, so
// a link shortened by one can be opened by another.
constexpr const char* Tables = R"(
    CREATE TABLE IF NOT EXISTS ranking_links (code TEXT PRIMARY KEY, link TEXT NOT NULL, at INTEGER NOT NULL);
)";

constexpr std::size_t MaxLinkBytes = 2048;
constexpr std::size_t CodeLength = 12;  // hexadecimal digits

struct ShortenRequest {
    std::string link;
    std::string domainUriPrefix;

    void Fields(json::Fields& f) { f("link", link)("domainUriPrefix", domainUriPrefix); }
};

// IsPlainText refuses more than 256 bytes, so it gets just the beginning of a longer link; the
// full length has its own limit.
bool IsLink(std::string_view text) {
    return (text.starts_with("http://") || text.starts_with("https://")) && text.size() <= MaxLinkBytes &&
           IsPlainText(text.substr(0, std::min(text.size(), std::size_t{256})));
}

ServerResponse Shorten(RequestContext& context, const ServerRequest& request) {
    const auto sent = json::Read<ShortenRequest>(request.body);
    if (!sent || !IsLink(sent->link) || !IsLink(sent->domainUriPrefix)) {
        return ServerResponse::Text(400, R"({"error":"a link and a domain are needed"})");
    }
    // The same link always gets the same code.
    const std::string code = crypto::Sha256Hex(sent->link).substr(0, CodeLength);
    // A link sent again meets its existing code, and IGNORE then keeps the first row with its
    // original time.
    context.database.Execute("INSERT OR IGNORE INTO ranking_links VALUES (?, ?, ?)", {code, sent->link, context.now});
    // The domain comes from the request and is not stored, so one link asked for under two domains
    // has the same code in both.
    return ServerResponse::Json(
        json::Write(json::Value::Object({{"shortLink", fmt::format("{}/{}", sent->domainUriPrefix, code)}})));
}

ServerResponse Resolve(RequestContext& context, const ServerRequest& request) {
    // A missing parameter becomes an empty code. Stored codes have 12 digits, so it finds no row
    // and ends in the 404 below.
    const std::string code = request.target.Parameter("code").value_or("");
    const auto row = context.database.QueryRow("SELECT link FROM ranking_links WHERE code = ?", {code});
    if (!row) return ServerResponse::Text(404, "No such link");
    return ServerResponse::Json(json::Write(json::Value::Object({{"link", (*row)[0].AsText()}})));
}

}  // namespace

void AddLinkRoutes(Router& router) {
    router.AddTables(Tables);
    router.AddPlain(HttpMethod::Post, "/dynamicLinks/shorten", Shorten);
    router.AddPlain(HttpMethod::Get, "/dynamicLinks/resolve", Resolve);
}

}  // namespace tandix::backend::ranking
