/*
 * Turns a request into a response: Answer guards Dispatch, which plays out a requested fault or
 * finds the route and passes it to RunPlain or RunSigned. The signed path checks session, body
 * shape and signature in that order before the handler runs, and the handler's return code decides
 * whether its transaction is committed. Database, tokens and settings outlive the requests, and
 * each call builds its own RequestContext from them.
 */
#include "local/backend/frame/Dispatcher.h"

#include <cstdio>

#include <fmt/chrono.h>

#include "local/backend/frame/BodyOutline.h"
#include "platform/crypto/Crypto.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Database.h"

namespace tandix::backend {
namespace {

// HTTP date form, always in GMT: 0 gives "Thu, 01 Jan 1970 00:00:00 GMT".
std::string HttpDate(std::int64_t unixSeconds) {
    return fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(static_cast<std::time_t>(unixSeconds)));
}

// Hashing the signature once more keeps its length and hex form while it no longer fits the body,
// which stays as it was.
void SpoilSignature(ServerResponse& response) {
    for (auto& [name, value] : response.headers) {
        if (name == SignatureHeader) value = crypto::Sha256Hex(value);
    }
}

}  // namespace

// Only corruption leads to a second attempt; other errors, and a failure of that attempt, reach
// the caller. The database object is released before its file is set aside, so that the file is no
// longer held open.
Dispatcher::Dispatcher(Router router, const std::string& databasePath, json::Value settings, std::string baseUrl)
    : _router(std::move(router)), _settings(std::move(settings)), _baseUrl(std::move(baseUrl)) {
    try {
        OpenDatabase(databasePath);
    } catch (const DatabaseError& error) {
        if (!error.IsCorruption()) throw;
        _database.reset();
        Database::SetAside(databasePath);
        OpenDatabase(databasePath);
    }
}

// Defined here, where Database is a complete type, as the unique_ptr needs in order to delete it.
Dispatcher::~Dispatcher() = default;

void Dispatcher::OpenDatabase(const std::string& path) {
    _database = std::make_unique<Database>(path);
    // Runs ahead of the transaction because SQLite does not allow this level to change inside one.
    _database->ExecuteScript("PRAGMA synchronous = NORMAL");
    DatabaseTransaction transaction(*_database);
    RequestContext::CreateTables(*_database);
    for (const char* tables : _router.Tables()) _database->ExecuteScript(tables);
    _tokens.emplace(*_database);
    transaction.Commit();
}

std::optional<ServerResponse> Dispatcher::Answer(const ServerRequest& request, std::int64_t now, Fault fault) {
    // No response at all, and the handler has not run, so nothing is stored for a dropped request.
    if (fault.kind == Fault::Kind::Drop) return std::nullopt;
    ServerResponse response;
    try {
        response = Dispatch(request, now, fault);
    } catch (const std::exception& error) {
        // The details go to stderr only, while the client gets a fixed text. An exception from a
        // handler has skipped the commit by then.
        std::fprintf(stderr, "backend: %s failed: %s\n", request.target.path.c_str(), error.what());
        response = ServerResponse::Text(500, "Internal error");
    }
    response.headers.emplace_back("Date", HttpDate(now));
    return response;
}

std::size_t Dispatcher::BodyLimitFor(HttpMethod method, const std::string& path) const {
    const Router::Route* route = _router.Find(method, path);
    return route ? route->bodyLimit : Router::DefaultBodyLimit;
}

// If `edit` throws, the commit is skipped and the exception goes on to the caller. No time is
// passed to the context, so its `now` keeps the default.
void Dispatcher::Edit(const std::string& userId, const std::function<void(RequestContext&)>& edit) {
    RequestContext context{*_database, *_tokens, _settings, _baseUrl};
    context.userId = userId;
    DatabaseTransaction transaction(*_database);
    edit(context);
    transaction.Commit();
}

void Dispatcher::Lend(const std::function<void(RequestContext&)>& work) {
    RequestContext context{*_database, *_tokens, _settings, _baseUrl};
    work(context);
}

ServerResponse Dispatcher::Dispatch(const ServerRequest& request, std::int64_t now, Fault fault) {
    if (fault.kind == Fault::Kind::ServerError) return ServerResponse::Text(500, "Internal error");
    if (fault.kind == Fault::Kind::Garbage) return ServerResponse::Html("<html><body>Please log in</body></html>");
    // Answered before the route is looked up, so no handler runs. The signature still uses the id
    // from the session cookie, or an empty one if the cookie cannot be read.
    if (fault.kind == Fault::Kind::Code) {
        const auto claim = _tokens->Read(Tokens::IdPurpose, request.Cookie(SessionCookie));
        return SignedAnswer(static_cast<ReturnCodes>(fault.code), claim ? claim->subject : "");
    }

    const Router::Route* route = _router.Find(request.method, request.target.path);
    if (!route) return ServerResponse::Text(404, "Not found");
    // The server has refused a larger body before reading it.
    if (request.body.size() > route->bodyLimit) return ServerResponse::Text(413, "Too large");
    RequestContext context{*_database, *_tokens, _settings, _baseUrl, now};
    return route->plainHandler ? RunPlain(*route, context, request) : RunSigned(*route, context, request, fault);
}

ServerResponse Dispatcher::RunPlain(const Router::Route& route, RequestContext& context, const ServerRequest& request) {
    DatabaseTransaction transaction(*_database);
    ServerResponse response = route.plainHandler(context, request);
    // The HTTP status is a plain handler's only verdict: a redirect at 302 commits, a 404 does
    // not.
    if (response.status < 400) transaction.Commit();
    return response;
}

ServerResponse Dispatcher::RunSigned(const Router::Route& route, RequestContext& context, const ServerRequest& request,
                                     Fault fault) {
    const auto claim = _tokens->Read(Tokens::IdPurpose, request.Cookie(SessionCookie));
    if (!claim) return SignedAnswer(ReturnCodes::Unauthorized, "");
    context.userId = claim->subject;
    context.syncId = request.Header(SyncIdHeader);
    // Reading the token and checking its time are separate steps, so an expired session still
    // names its player and the refusal is signed with that id. For an unreadable token the id is
    // empty.
    if (!claim->IsValidAt(context.now)) return SignedAnswer(ReturnCodes::Unauthorized, context.userId);

    // Only a proven sender's body is built, and then only a bounded one.
    const BodyOutline outline = OutlineOf(request.body);
    if (outline.kind == BodyOutline::Kind::TooManyValues) return ServerResponse::Text(413, "Too many values");
    if (outline.kind != BodyOutline::Kind::Object) return ServerResponse::Text(400, "The body is not a JSON object");
    // Computed over the raw bytes as received, since a body parsed and written again could differ
    // in spacing or key order. The header is lowered before the comparison, so hex digits in
    // either case match.
    const std::string expected = Signature(outline.salt, context.userId, request.body);
    if (!crypto::ConstantTimeEquals(expected, text::ToLower(request.Header(SignatureHeader)))) {
        return SignedAnswer(ReturnCodes::InvalidHash, context.userId);
    }
    const std::optional<json::Value> body = json::Parse(request.body);
    if (!body) return ServerResponse::Text(400, "The body is not a JSON object");

    DatabaseTransaction transaction(*_database);
    json::Value answer;
    const ReturnCodes code = route.signedHandler(context, *body, answer);
    // A bare route drops the envelope only on success; its failures need the return code and so go
    // out through SignedAnswer.
    ServerResponse response = route.isBare && code == ReturnCodes::OK
                                  ? BareAnswer(context.userId, answer)
                                  : SignedAnswer(code, context.userId, std::move(answer));
    const bool spoil = fault.kind == Fault::Kind::BadHash;
    if (spoil) SpoilSignature(response);
    // Codes below OK leave the transaction uncommitted. So does a spoiled signature on a route
    // whose answer the game verifies: the game would reject that answer, so the change must not be
    // kept. Where the answer is not verified, the commit goes ahead despite the spoiling.
    if (code >= ReturnCodes::OK && !(spoil && route.isAnswerVerified)) transaction.Commit();
    return response;
}

ServerResponse Dispatcher::SignedAnswer(ReturnCodes code, const std::string& userId, json::Value answer) const {
    const std::string salt = crypto::ToHex(crypto::RandomBytes(8));
    // The salt must be in the answer before it is written, because the signature covers the final
    // text. Eight random bytes give 16 hex digits, fresh for each answer. An errorString set by
    // the handler is kept.
    answer.Set("salt", salt).Set("serverReturnCode", static_cast<int>(code));
    if (!answer.Has("errorString")) answer.Set("errorString", "");
    ServerResponse response = ServerResponse::Json(json::Write(answer));
    response.headers.emplace_back(SignatureHeader, Signature(salt, userId, response.body));
    return response;
}

// The handler's JSON goes out with no fields added, so there is no salt to announce and the
// signature is made with an empty one.
ServerResponse Dispatcher::BareAnswer(const std::string& userId, const json::Value& answer) const {
    ServerResponse response = ServerResponse::Json(json::Write(answer));
    response.headers.emplace_back(SignatureHeader, Signature("", userId, response.body));
    return response;
}

// Used for incoming and outgoing bodies alike, so the order of the four parts is part of the
// protocol: changing it here breaks both directions at once.
std::string Dispatcher::Signature(const std::string& salt, const std::string& userId, const std::string& body) const {
    return crypto::Sha256Hex(_settings["signingConstant"].AsText() + salt + userId + body);
}

}  // namespace tandix::backend
