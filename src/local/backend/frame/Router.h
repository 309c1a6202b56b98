#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "local/backend/frame/RequestContext.h"
#include "local/backend/frame/ServerMessages.h"
#include "player/network/wire/Endpoints.h"
#include "player/network/wire/ReturnCodes.h"

namespace tandix::backend {

// The paths the backend serves and the tables they need. Each feature adds its own (see Features.h).
class Router {
public:
    static constexpr std::size_t DefaultBodyLimit = 1024 * 1024;

    // Fills the answer's own fields and returns its code. The envelope is the frame's business.
    template <class Request, class Response>
    using Handler = ReturnCodes(RequestContext& context, const Request& request, Response& answer);
    using SignedHandler = std::function<Handler<json::Value, json::Value>>;
    using PlainHandler = std::function<ServerResponse(RequestContext& context, const ServerRequest& request)>;

    // Has one of the two handlers.
    struct Route {
        SignedHandler signedHandler{};
        PlainHandler plainHandler{};
        bool isAnswerVerified = false;
        bool isBare = false;      // a successful answer is the record alone, signed with an empty salt
        bool movesGoods = false;  // as its endpoint says
        std::size_t bodyLimit = DefaultBodyLimit;
    };

    // An endpoint of the game. The handler runs only for a valid token and signature, and its answer is signed.
    // What it wrote is kept unless it throws or returns a negative code.
    template <class Request, class Response>
    Route& Add(const Endpoint<Request, Response>& endpoint,
               std::type_identity_t<std::function<Handler<Request, Response>>> handler) {
        const auto overValues = [handler](RequestContext& context, const json::Value& body, json::Value& answer) {
            Request request{};
            json::ReadInto(body, request);
            Response response{};
            const ReturnCodes code = handler(context, request, response);
            answer = json::ToValue(response);
            return code;
        };
        return Insert(HttpMethod::Post, endpoint.path,
                      {.signedHandler = overValues,
                       .isAnswerVerified = endpoint.options.verified,
                       .movesGoods = endpoint.options.movesGoods});
    }

    // An endpoint whose successful answer is one record without the envelope. Failures keep the envelope.
    template <class Request, class Response, class Record>
    Route& AddBare(const Endpoint<Request, Response>& endpoint,
                   std::type_identity_t<std::function<Handler<Request, Record>>> handler) {
        const auto overValues = [handler](RequestContext& context, const json::Value& body, json::Value& answer) {
            Request request{};
            json::ReadInto(body, request);
            Record record{};
            const ReturnCodes code = handler(context, request, record);
            answer = json::ToValue(record);
            return code;
        };
        return Insert(HttpMethod::Post, endpoint.path,
                      {.signedHandler = overValues,
                       .isAnswerVerified = endpoint.options.verified,
                       .isBare = true,
                       .movesGoods = endpoint.options.movesGoods});
    }

    // A route of an outside service, which checks its callers in its own way. What it wrote is kept unless it throws
    // or answers with an error status. A path that ends in "/*" takes any last segment.
    Route& AddPlain(HttpMethod method, std::string_view path, PlainHandler handler);

    // "CREATE ... IF NOT EXISTS" statements, run at every start.
    void AddTables(const char* sql) { _tables.push_back(sql); }

    const Route* Find(HttpMethod method, const std::string& path) const;
    // The paths of the endpoints that grant or charge goods, for tools that must walk them all.
    std::set<std::string> PathsMovingGoods() const;
    const std::vector<const char*>& Tables() const { return _tables; }

private:
    Route& Insert(HttpMethod method, std::string_view path, Route route);

    std::map<std::pair<HttpMethod, std::string>, Route> _routes;
    std::vector<const char*> _tables;
};

}  // namespace tandix::backend
