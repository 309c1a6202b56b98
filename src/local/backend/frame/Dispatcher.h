#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "local/backend/Fault.h"
#include "local/backend/frame/Router.h"
#include "local/backend/frame/Tokens.h"

namespace tandix::backend {

// Takes a request to its handler: one transaction each, with the caller checked on the way in and the answer signed
// and dated on the way out. For one thread at a time.
class Dispatcher {
public:
    // Throws DatabaseError when the file cannot be used. A damaged one is set aside for a new one.
    Dispatcher(Router router, const std::string& databasePath, json::Value settings, std::string baseUrl);
    ~Dispatcher();

    std::optional<ServerResponse> Answer(const ServerRequest& request, std::int64_t now, Fault fault);
    // The largest body that the route takes, in bytes; for no route, the default. Safe from any thread.
    std::size_t BodyLimitFor(HttpMethod method, const std::string& path) const;
    // Runs `edit` as that player, in a transaction of its own.
    void Edit(const std::string& userId, const std::function<void(RequestContext&)>& edit);
    // Runs `work` on the backend's own database with no transaction, for a caller that opens its own.
    void Lend(const std::function<void(RequestContext&)>& work);
    void SetSetting(std::string_view key, json::Value value) { _settings.Set(key, std::move(value)); }
    // The player whose session that token proves at that time. Reads the database, as the other calls do.
    std::optional<std::string> PlayerOf(std::string_view sessionToken, std::int64_t now) const {
        return _tokens->Verify(Tokens::IdPurpose, sessionToken, now);
    }

private:
    void OpenDatabase(const std::string& path);
    ServerResponse Dispatch(const ServerRequest& request, std::int64_t now, Fault fault);
    ServerResponse RunPlain(const Router::Route& route, RequestContext& context, const ServerRequest& request);
    ServerResponse RunSigned(const Router::Route& route, RequestContext& context, const ServerRequest& request,
                             Fault fault);
    ServerResponse BareAnswer(const std::string& userId, const json::Value& answer) const;
    ServerResponse SignedAnswer(ReturnCodes code, const std::string& userId,
                                json::Value answer = json::Value::Object()) const;
    std::string Signature(const std::string& salt, const std::string& userId, const std::string& body) const;

    Router _router;
    json::Value _settings;
    std::string _baseUrl;
    std::unique_ptr<Database> _database;
    std::optional<Tokens> _tokens;
};

}  // namespace tandix::backend
