#include <map>
#include <utility>

#include "drive/Command.h"
#include "local/backend/IdentityProtocol.h"
#include "local/backend/LocalBackend.h"
#include "platform/net/Http.h"
#include "platform/runtime/Global.h"

namespace tandix {
namespace {

using backend::Fault;

Fault ReadFault(Arguments& arguments) {
    const std::map<std::string, Fault::Kind> kinds = {
        {"off", Fault::Kind::None},        {"drop", Fault::Kind::Drop},       {"500", Fault::Kind::ServerError},
        {"garbage", Fault::Kind::Garbage}, {"badhash", Fault::Kind::BadHash}, {"code", Fault::Kind::Code},
    };
    const std::string name = arguments.Word();
    const auto kind = kinds.find(name);
    if (kind == kinds.end()) throw DriverError("unknown fault: " + name);
    return {kind->second, kind->second == Fault::Kind::Code ? arguments.Int() : 0};
}

const Command FaultCommand("fault", [](Driver&, Arguments& arguments, json::Value&) {
    auto* server = FindGlobal<backend::LocalBackend>();
    if (!server) throw DriverError("the game is not using its own backend");
    const std::string path = arguments.Word();
    const Fault fault = ReadFault(arguments);
    Http::WaitForLoopback();  // what was sent before this command is answered as before
    server->SetFault(path, fault);
});

struct RequestLog {
    json::Value entries = json::Value::Array();
};

void Record(const HttpExchange& exchange) {
    if (exchange.path.starts_with(identity::PathPrefix)) return;
    json::Value headers = json::Value::Object();
    for (const auto& [name, value] : exchange.headers) headers.Set(name, value);
    Global<RequestLog>().entries.Add(json::Value::Object({{"path", exchange.path},
                                                          {"headers", headers},
                                                          {"body", exchange.body},
                                                          {"status", exchange.response.status},
                                                          {"answer", exchange.response.body}}));
}

const LaunchHook RecordRequests([](Driver&) { Http::OnExchange().Add({Unowned, Record}); });

const Command RequestsCommand("requests", [](Driver&, Arguments&, json::Value& answer) {
    answer.Set("requests", std::exchange(Global<RequestLog>().entries, json::Value::Array()));
});

}  // namespace
}  // namespace tandix
